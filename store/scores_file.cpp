// Reading, setting aside and replacing the best-scores file.
#include "store/scores_file.h"

#include "store/damaged_file.h"
#include "store/file_io.h"

namespace store {

ScoresFile::ScoresFile(const std::filesystem::path& folder, Notices& notices)
    : folder_(folder), path_(folder / "scores"), notices_(notices) {}

void ScoresFile::CannotKeep(const std::string& why) {
  notices_.Once("scores", "cannot keep scores in " + path_.string() + " (" + why +
                              "); playing on without them");
}

TableRead ScoresFile::ReadLocked(bool locked) {
  const FileText file = ReadSmallFile(path_, kScoresMaxBytes);
  if (file.state == FileText::State::Missing) return {};
  TableRead read;
  read.whole = false;
  std::string fault = file.why;
  if (file.state == FileText::State::Read) {
    ParsedScores parsed = ParseScores(file.text);
    if (parsed.fault.empty()) return {.entries = std::move(parsed.entries), .left_out = {}};
    fault = parsed.fault;
    read.entries = std::move(parsed.entries);
    read.left_out = std::move(parsed.left_out);
  }
  const DamagedFile damaged(path_, fault, locked);
  std::string rest = read.entries.empty() ? "a new table begins" : "its other games kept";
  if (damaged.Moved() && !read.entries.empty()) {
    // The undamaged games go back in place at once: a table that is only in the set-aside file
    // would read as none at the next start.
    const std::string why = WriteAtomically(path_, FormatScores(read.entries));
    const std::size_t n = read.entries.size();
    rest = why.empty() ? "its " + std::to_string(n) + " other game" + (n == 1 ? "" : "s") + " kept"
                       : "its other games cannot be written back (" + why + ")";
  }
  damaged.Say(notices_, rest);
  return read;
}

TableRead ScoresFile::Read() {
  // A replaced table is whole at every moment, so a lock held elsewhere is not waited for: the
  // table is read without it, and a folder that cannot hold the lock is read all the same.
  const FileLock lock(path_);
  if (lock.Busy()) notices_.Once(lock.Why(), lock.Why() + "; the scores are read without it");
  return ReadLocked(lock.Held());
}

std::optional<TableRead> ScoresFile::Change(const TableChange& change) {
  if (const std::string why = MakeFolder(folder_); !why.empty()) {
    CannotKeep(why);
    return std::nullopt;
  }
  const FileLock lock(path_, kLockPatience);
  if (!lock.Held()) {
    CannotKeep(lock.Why());
    return std::nullopt;
  }
  RemoveLeftovers(path_);
  TableRead table = ReadLocked(true);
  change(table.entries);
  std::erase_if(table.entries, [&](const ScoreEntry& entry) {
    const std::string fault = EntryFault(entry);
    if (!fault.empty()) notices_.Say("a game cannot enter the table: " + fault);
    return !fault.empty();
  });
  if (const std::string why = WriteAtomically(path_, FormatScores(table.entries)); !why.empty()) {
    CannotKeep(why);
    return std::nullopt;
  }
  return table;
}

}  // namespace store

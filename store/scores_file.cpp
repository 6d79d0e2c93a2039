// Reading, setting aside and replacing the best-scores file.
#include "store/scores_file.h"

#include "store/file_io.h"

namespace store {

ScoresFile::ScoresFile(const std::filesystem::path& folder, Notices& notices)
    : folder_(folder), path_(folder / "scores"), notices_(notices) {}

void ScoresFile::CannotKeep(const std::string& why) {
  notices_.Once("scores", "cannot keep scores in " + path_.string() + " (" + why +
                              "); playing on without them");
}

std::vector<ScoreEntry> ScoresFile::ReadLocked(bool locked) {
  const FileText file = ReadSmallFile(path_, kScoresMaxBytes);
  std::string fault = file.why;
  if (file.state == FileText::State::Missing) return {};
  if (file.state == FileText::State::Read) {
    ParsedScores parsed = ParseScores(file.text);
    if (parsed.fault.empty()) return std::move(parsed.entries);
    fault = parsed.fault;
  }
  const std::string said = path_.string() + ": " + fault + "; ";
  // Setting it aside is a change: without the lock it stays for the next change to move.
  const std::filesystem::path aside = locked ? KeepAside(path_) : std::filesystem::path();
  // Once set aside the file is gone, so the notice cannot come twice; one that cannot be
  // moved is met at every read and named only the first time.
  if (aside.empty()) {
    notices_.Once("damaged " + path_.string(),
                  said + (locked ? "it cannot be moved aside" : "left in place for now") +
                      ", a new table begins");
  } else {
    notices_.Say(said + "kept as " + aside.string() + ", a new table begins");
  }
  return {};
}

std::vector<ScoreEntry> ScoresFile::Read() {
  // A replaced table is whole at every moment, so a lock held elsewhere is not waited for: the
  // table is read without it, and a folder that cannot hold the lock is read all the same.
  const FileLock lock(path_);
  if (lock.Busy()) notices_.Once(lock.Why(), lock.Why() + "; the scores are read without it");
  return ReadLocked(lock.Held());
}

std::optional<std::vector<ScoreEntry>> ScoresFile::Change(const TableChange& change) {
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
  std::vector<ScoreEntry> entries = ReadLocked(true);
  change(entries);
  if (const std::string why = WriteAtomically(path_, FormatScores(entries)); !why.empty()) {
    CannotKeep(why);
    return std::nullopt;
  }
  return entries;
}

}  // namespace store

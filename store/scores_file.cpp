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

std::vector<ScoreEntry> ScoresFile::ReadLocked() {
  const FileText file = ReadSmallFile(path_, kScoresMaxBytes);
  std::string fault = file.why;
  if (file.state == FileText::State::Missing) return {};
  if (file.state == FileText::State::Read) {
    ParsedScores parsed = ParseScores(file.text);
    if (parsed.fault.empty()) return std::move(parsed.entries);
    fault = parsed.fault;
  }
  const std::filesystem::path aside = KeepAside(path_);
  const std::string said = path_.string() + ": " + fault + "; ";
  // Once set aside the file is gone, so the notice cannot come twice; one that cannot be
  // moved is met at every read and named only the first time.
  if (aside.empty()) {
    notices_.Once("damaged " + path_.string(),
                  said + "it cannot be moved aside, a new table begins");
  } else {
    notices_.Say(said + "kept as " + aside.string() + ", a new table begins");
  }
  return {};
}

std::vector<ScoreEntry> ScoresFile::Read() {
  // Setting a damaged file aside is a change, so it is locked like one; a folder that cannot
  // hold the lock is read all the same.
  const FileLock lock(path_);
  return ReadLocked();
}

std::optional<std::vector<ScoreEntry>> ScoresFile::Change(const TableChange& change) {
  if (const std::string why = MakeFolder(folder_); !why.empty()) {
    CannotKeep(why);
    return std::nullopt;
  }
  const FileLock lock(path_);
  if (!lock.Held()) {
    CannotKeep(lock.Why());
    return std::nullopt;
  }
  RemoveLeftovers(path_);
  std::vector<ScoreEntry> entries = ReadLocked();
  change(entries);
  if (const std::string why = WriteAtomically(path_, FormatScores(entries)); !why.empty()) {
    CannotKeep(why);
    return std::nullopt;
  }
  return entries;
}

}  // namespace store

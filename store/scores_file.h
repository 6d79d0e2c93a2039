// The best-scores file in the data folder, read and changed on the calling thread.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "store/notices.h"
#include "store/score_book.h"

namespace store {

class ScoresFile {
 public:
  ScoresFile(const std::filesystem::path& folder, Notices& notices);

  // The table; a damaged file is set aside (and named once) and the table starts empty. Never
  // waits for the lock: held elsewhere, it is said once and the table read without it.
  std::vector<ScoreEntry> Read();
  // Read-change-write under the lock, waited for a little; the table as written, or nothing
  // (said once) if it cannot be kept, in which case the old file is untouched.
  std::optional<std::vector<ScoreEntry>> Change(const TableChange& change);

  const std::filesystem::path& Path() const { return path_; }

 private:
  // Sets a damaged file aside only when locked.
  std::vector<ScoreEntry> ReadLocked(bool locked);
  void CannotKeep(const std::string& why);

  std::filesystem::path folder_, path_;
  Notices& notices_;
};

}  // namespace store

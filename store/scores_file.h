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

  // The table; a damaged file is set aside (and named once) and the table starts empty.
  std::vector<ScoreEntry> Read();
  // Read-change-write under the lock; the table as written, or nothing (said once) if it
  // cannot be kept, in which case the old file is untouched.
  std::optional<std::vector<ScoreEntry>> Change(const TableChange& change);

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::vector<ScoreEntry> ReadLocked();
  void CannotKeep(const std::string& why);

  std::filesystem::path folder_, path_;
  Notices& notices_;
};

}  // namespace store

// The best-scores file in the data folder, read and changed on the calling thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/notices.h"
#include "store/score_book.h"

namespace store {

struct TableRead {
  std::vector<ScoreEntry> entries;
  // False when damage was found: the games it named may be known to no table any more.
  bool whole = true;
  // The damaged text left out of the table, or, if what stood there could not be read at
  // all, nothing (then what it named is unknown).
  std::optional<std::string> left_out;
};

class ScoresFile {
 public:
  ScoresFile(const std::filesystem::path& folder, Notices& notices);

  // The table. A damaged file is set aside (and named once); its undamaged lines are written back
  // as the table, or a new table begins. Never waits for the lock: held elsewhere, it is said
  // once and the table read without it, and a damaged file is left in place for a change to move.
  TableRead Read();
  // Read-change-write under the lock, waited for a little; the table as written, or nothing
  // (said once) if it cannot be kept, in which case the old file is untouched. A game the file
  // could not read back is not written: the table keeps the others.
  std::optional<TableRead> Change(const TableChange& change);

  const std::filesystem::path& Path() const { return path_; }

 private:
  // Sets a damaged file aside, and writes its undamaged lines back, only when locked.
  TableRead ReadLocked(bool locked);
  void CannotKeep(const std::string& why);

  std::filesystem::path folder_, path_;
  Notices& notices_;
};

}  // namespace store

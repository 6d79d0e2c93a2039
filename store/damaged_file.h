// A player's file found damaged: set aside beside itself, where the player can still look at
// it, and said, so the game goes on without it.
#pragma once

#include <filesystem>
#include <string>

#include "store/notices.h"

namespace store {

class DamagedFile {
 public:
  // Sets the file aside as NAME.damaged-DATE, only when `locked`: moving it is a change, so
  // without the lock it stays for the next change to move.
  DamagedFile(const std::filesystem::path& path, const std::string& fault, bool locked);
  bool Moved() const { return !aside_.empty(); }
  // "PATH: FAULT; kept as ASIDE, THEN", or, for a file not moved, "PATH: FAULT; left in place
  // for now, THEN" ("it cannot be moved aside" under the lock). Once set aside the file is gone,
  // so that notice cannot come twice; one not moved is met at every read and named only once.
  void Say(Notices& notices, const std::string& then) const;

 private:
  std::filesystem::path path_, aside_;
  std::string fault_;
  bool locked_;
};

}  // namespace store

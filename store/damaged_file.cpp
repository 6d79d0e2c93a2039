// Setting a damaged file aside and saying so, for every file of the player's.
#include "store/damaged_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace store {
namespace {

// Renames what stands at path to NAME.damaged-DATE (UTC) beside it; gives the new name, or
// empty if it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char date[32];
  std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path.string() + ".damaged-" + date;
  for (int n = 0; n < 100; ++n) {
    const std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
    // Never over another kept-aside file: link-free check, then rename; a race loses nothing
    // worse than a second try.
    struct stat status {};
    if (::lstat(aside.c_str(), &status) == 0) continue;
    if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    return {};
  }
  return {};
}

}  // namespace

DamagedFile::DamagedFile(const std::filesystem::path& path, const std::string& fault, bool locked)
    : path_(path),
      aside_(locked ? KeepAside(path) : std::filesystem::path()),
      fault_(fault),
      locked_(locked) {}

void DamagedFile::Say(Notices& notices, const std::string& then) const {
  const std::string said = path_.string() + ": " + fault_ + "; ";
  if (Moved()) {
    notices.Say(said + "kept as " + aside_.string() + ", " + then);
    return;
  }
  notices.Once("damaged " + path_.string(),
               said + (locked_ ? "it cannot be moved aside, " : "left in place for now, ") + then);
}

}  // namespace store

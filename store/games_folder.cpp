// Naming and removing the kept games.
#include "store/games_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace store {
namespace {

// The number in text[at, at + n), all digits, or -1.
long long Digits(std::string_view text, std::size_t at, std::size_t n) {
  long long value = 0;
  for (char c : text.substr(at, n)) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool IsOwnJournalName(std::string_view name) {
  constexpr std::string_view kEnd = ".journal";
  // 20261213-213904-4242.journal: the process number is 1 to 10 digits.
  if (name.size() < 17 + kEnd.size() || name.size() > 26 + kEnd.size() || !name.ends_with(kEnd) ||
      name[8] != '-' || name[15] != '-') {
    return false;
  }
  const auto within = [&](std::size_t at, std::size_t n, long long low, long long high) {
    const long long value = Digits(name, at, n);
    return value >= low && value <= high;
  };
  const std::size_t pid_digits = name.size() - kEnd.size() - 16;
  return within(0, 4, 1970, 9999) && within(4, 2, 1, 12) && within(6, 2, 1, 31) &&
         within(9, 2, 0, 23) && within(11, 2, 0, 59) && within(13, 2, 0, 60) && name[16] != '0' &&
         within(16, pid_digits, 1, 2147483647);
}

std::set<std::string> OwnJournalNamesIn(std::string_view text) {
  std::set<std::string> names;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (IsOwnJournalName(word)) names.emplace(word);
    start = end + 1;
  }
  return names;
}

void GamesFolder::Remove(const std::string& name) const {
  if (!IsOwnJournalName(name)) return;
  // The folder opened without following a link, and the file looked at and removed inside
  // it: a games/ that points elsewhere is not the game's to clean.
  const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(status.st_mode)) {
    ::unlinkat(folder, name.c_str(), 0);
  }
  ::close(folder);
}

std::string GamesFolder::NewName() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::string(stamp) + "-" + std::to_string(::getpid()) + ".journal";
}

}  // namespace store

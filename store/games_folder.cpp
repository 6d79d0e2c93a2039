// Listing, naming and pruning the kept games.
#include "store/games_folder.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "store/scores_format.h"

namespace store {

std::vector<std::string> GamesFolder::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = item.path().filename().string();
    if (IsJournalName(name) && item.is_regular_file(error)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void GamesFolder::Prune(const std::set<std::string>& keep) const {
  for (const std::string& name : Names()) {
    std::error_code error;
    if (!keep.contains(name)) std::filesystem::remove(folder_ / name, error);
  }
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

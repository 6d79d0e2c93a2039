// The kept games: one journal per game in the data folder's games/, named by its start time
// (UTC) and process, so that names sort oldest first.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace store {

class GamesFolder {
 public:
  explicit GamesFolder(const std::filesystem::path& data_folder) : folder_(data_folder / "games") {}

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }
  // Every kept game's name, oldest first; other files in the folder are not the game's.
  std::vector<std::string> Names() const;
  // Removes the kept games not named in keep.
  void Prune(const std::set<std::string>& keep) const;
  // A new journal's name for a game starting now in this process: 20261213-213904-4242.journal
  static std::string NewName();

 private:
  std::filesystem::path folder_;
};

}  // namespace store

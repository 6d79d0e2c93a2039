// The kept games: one journal per game in the data folder's games/, named by its start time
// (UTC) and process. The folder may hold the player's own files too: the game removes only a
// file it made itself, named exactly as it names them.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace store {

class GamesFolder {
 public:
  explicit GamesFolder(const std::filesystem::path& data_folder) : folder_(data_folder / "games") {}

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }
  // Removes a kept game: a regular file of this name in games/ itself, never through a
  // games/ that is a symbolic link. Anything else of that name stays.
  void Remove(const std::string& name) const;
  // A new journal's name for a game starting now in this process: 20261213-213904-4242.journal
  static std::string NewName();

 private:
  std::filesystem::path folder_;
};

// Whether the name is one the game gives a kept game, field by field:
// YYYYMMDD-HHMMSS-PID.journal, a real date and time, a process number with no leading zero.
bool IsOwnJournalName(std::string_view name);
// Every word of the text that is a kept game's name.
std::set<std::string> OwnJournalNamesIn(std::string_view text);

}  // namespace store

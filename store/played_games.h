// The game's own record of the kept games it made and looks after, in the order they were
// played: `games-played` in the data folder, beside the scores.
//
//   starzap-games-played 1
//   20261213-213904-4242.journal
//   20261213-214410-4301.journal
//
// A kept game is removed only if this record names it, so the player's own files in games/
// and the games of older versions are never touched, and "the last game" is the last line
// here, whatever the clock said when it was named.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/notices.h"

namespace store {

inline constexpr const char* kPlayedGamesHeader = "starzap-games-played 1";
inline constexpr std::size_t kPlayedGamesMaxLines = 1000;
inline constexpr std::size_t kPlayedGamesMaxBytes = 64 * 1024;

class PlayedGames {
 public:
  PlayedGames(const std::filesystem::path& data_folder, Notices& notices);

  // The games as recorded, oldest first; none if there is no record or it is damaged.
  std::vector<std::string> Names() const;
  // Read-change-write under the lock. A damaged record is set aside (and named) and the
  // change starts from none: the games it named are no longer looked after, so never removed.
  void Change(const std::function<void(std::vector<std::string>&)>& change);

 private:
  std::filesystem::path folder_, path_;
  Notices& notices_;
};

// The names of a record's text, or the fault ("line N: what is wrong") in fault.
std::vector<std::string> ParsePlayedGames(const std::string& text, std::string& fault);
std::string FormatPlayedGames(const std::vector<std::string>& names);

}  // namespace store

// The best-games table's rules.
#include "game/records/best_games.h"

#include <algorithm>

namespace game {
namespace {

std::string Ordinal(std::size_t n) {
  const char* suffix = n % 100 >= 11 && n % 100 <= 13 ? "th"
                       : n % 10 == 1                  ? "st"
                       : n % 10 == 2                  ? "nd"
                       : n % 10 == 3                  ? "rd"
                                                      : "th";
  return std::to_string(n) + suffix;
}

}  // namespace

std::optional<std::size_t> EnterGame(std::vector<store::ScoreEntry>& table,
                                     const store::ScoreEntry& game) {
  // After every game of the same score or better: the older of two equal games stays ahead.
  const auto at = std::find_if(table.begin(), table.end(),
                               [&](const store::ScoreEntry& e) { return e.score < game.score; });
  const auto place = static_cast<std::size_t>(at - table.begin());
  table.insert(at, game);
  if (table.size() > kBestGames) table.resize(kBestGames);
  if (place >= kBestGames) return std::nullopt;
  return place;
}

std::string PlaceLine(const std::vector<store::ScoreEntry>& table,
                      std::optional<std::size_t> place) {
  if (place == 0) return "A new best!";
  const std::string best = "Your best: " + std::to_string(table.front().score) + ". ";
  if (!place) return best + "This game is not among your " + std::to_string(kBestGames) + " best.";
  return best + "This game is " + Ordinal(*place + 1) + " of your " + std::to_string(table.size()) +
         " best.";
}

std::set<std::string> GamesToKeep(const std::vector<store::ScoreEntry>& table,
                                  const std::vector<std::string>& names) {
  std::set<std::string> keep;
  for (const store::ScoreEntry& e : table) {
    if (!e.journal.empty()) keep.insert(e.journal);
  }
  const std::size_t last = names.size() > kLastGamesKept ? names.size() - kLastGamesKept : 0;
  keep.insert(names.begin() + static_cast<std::ptrdiff_t>(last), names.end());
  return keep;
}

}  // namespace game

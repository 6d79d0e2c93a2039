// The rules of the best-games table: what enters it, its order, which kept games stay, and
// the line the game-over box adds.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/scores_format.h"

namespace game {

inline constexpr std::size_t kBestGames = 10;
inline constexpr std::size_t kLastGamesKept = 10;

// Enters the game in the table, best first; of two equal scores the older stays ahead. The
// table keeps its 10 best. Gives the game's place (0 for the best), or nothing if it did
// not enter.
std::optional<std::size_t> EnterGame(std::vector<store::ScoreEntry>& table,
                                     const store::ScoreEntry& game);

// The line under the game-over message, from the table with the game entered and its place.
std::string PlaceLine(const std::vector<store::ScoreEntry>& table,
                      std::optional<std::size_t> place);

// The kept games to keep: those of the table and the last 10 of names, which come in the
// order played.
std::set<std::string> GamesToKeep(const std::vector<store::ScoreEntry>& table,
                                  const std::vector<std::string>& names);

}  // namespace game

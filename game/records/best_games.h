// The rules of the best-games table: what enters it, its order, which kept games stay, and
// the lines the game-over box adds.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/scores_format.h"

namespace game {

// The table keeps this many best games of each field size, for this many sizes: those played
// last, so that a window resized again and again cannot grow the table without end.
inline constexpr std::size_t kBestGames = 10;
inline constexpr std::size_t kFieldSizesKept = 10;
// The game-over box lists this many of the best games on its field.
inline constexpr std::size_t kBoxGames = 5;
inline constexpr std::size_t kLastGamesKept = 10;

// Enters the game in the table, best first; of two equal scores the older stays ahead. Gives
// the game's place among the games on its field (0 for the best), or nothing if it did not
// enter.
std::optional<std::size_t> EnterGame(std::vector<store::ScoreEntry>& table,
                                     const store::ScoreEntry& game);

// The games of the table on a field of this size, best first.
std::vector<store::ScoreEntry> GamesOnField(const std::vector<store::ScoreEntry>& table,
                                            const std::optional<store::FieldSize>& field);

// The lines under the game-over message, from the table with the game entered and its place:
// the best games on its field, this one marked, or its place below them. first_ever: the
// table held no game before this one. Dates in local time.
std::string BoxLines(const std::vector<store::ScoreEntry>& table, const store::ScoreEntry& game,
                     std::optional<std::size_t> place, bool first_ever);

// The kept games to keep: those of the table and the last 10 of names, which come in the
// order played.
std::set<std::string> GamesToKeep(const std::vector<store::ScoreEntry>& table,
                                  const std::vector<std::string>& names);

}  // namespace game

// Formatting the best games for the terminal.
#include "game/records/scores_listing.h"

#include <cstdio>

namespace game {

std::string ScoresListing(const std::vector<store::ScoreEntry>& table) {
  if (table.empty()) return "No games kept yet: the table of best games is empty.\n";
  std::string text;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const store::ScoreEntry& e = table[i];
    const long long seconds = e.length_ms / 1000;
    char line[512];
    std::snprintf(line, sizeof line,
                  "%2zu. %6lld  %s  hits %lld  misses %lld  total %lld  %.10s %.5s UTC  "
                  "%lld:%02lld  %s\n",
                  i + 1, static_cast<long long>(e.score), e.rank.c_str(),
                  static_cast<long long>(e.hits), static_cast<long long>(e.misses),
                  static_cast<long long>(e.total), e.when.c_str(), e.when.c_str() + 11,
                  seconds / 60, seconds % 60, e.journal.empty() ? "(not kept)" : e.journal.c_str());
    text += line;
  }
  return text;
}

}  // namespace game

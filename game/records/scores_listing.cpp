// Formatting the best games for the terminal.
#include "game/records/scores_listing.h"

#include <cstdio>

#include "game/records/local_time.h"

namespace game {
namespace {

// The rank goes last: it is the one column of any length.
std::string Row(const std::string& place, const std::string& score, const std::string& field,
                const std::string& ended, const std::string& length, const std::string& hits,
                const std::string& misses, const std::string& total, const std::string& journal,
                const std::string& rank) {
  char line[512];
  // The widths are minimums: a longer value is not cut to its column but pushes the rest of its
  // row right. Numbers align right, text left.
  std::snprintf(line, sizeof line, "%3s  %6s  %-11s  %-22s  %6s  %5s  %6s  %5s  %-31s  %s\n",
                place.c_str(), score.c_str(), field.c_str(), ended.c_str(), length.c_str(),
                hits.c_str(), misses.c_str(), total.c_str(), journal.c_str(), rank.c_str());
  return line;
}

}  // namespace

// The header goes through Row like the games do, which keeps titles and values in the same
// columns; that is why Row takes text even for numbers.
std::string ScoresListing(const std::vector<store::ScoreEntry>& table) {
  if (table.empty()) return "No games kept yet: the table of best games is empty.\n";
  std::string text =
      Row("#", "score", "field", "ended", "length", "hits", "misses", "total", "kept game", "rank");
  for (std::size_t i = 0; i < table.size(); ++i) {
    const store::ScoreEntry& e = table[i];
    // Part seconds are dropped and minutes never roll over into hours: 3725900 ms is 3725 seconds,
    // shown as 62:05.
    const long long seconds = e.length_ms / 1000;
    char length[32];
    std::snprintf(length, sizeof length, "%lld:%02lld", seconds / 60, seconds % 60);
    // The place is the position in the whole table, counted from 1, not the place among games on
    // the same field.
    text += Row(std::to_string(i + 1) + ".", std::to_string(e.score),
                e.field ? store::FieldSizeText(*e.field) : "unknown", LocalTime(e.when, true),
                length, std::to_string(e.hits), std::to_string(e.misses), std::to_string(e.total),
                e.journal.empty() ? "(not kept)" : e.journal, e.rank);
  }
  return text;
}

}  // namespace game

// The best-games table's rules.
#include "game/records/best_games.h"

#include <algorithm>
#include <iterator>

#include "game/records/local_time.h"

namespace game {
namespace {

// The teens are tested first, on the last two digits: 11 would otherwise end in 1 and give "11st",
// and 111 likewise. 22 falls through to the last digit and gives "22nd".
std::string Ordinal(std::size_t n) {
  const char* suffix = n % 100 >= 11 && n % 100 <= 13 ? "th"
                       : n % 10 == 1                  ? "st"
                       : n % 10 == 2                  ? "nd"
                       : n % 10 == 3                  ? "rd"
                                                      : "th";
  return std::to_string(n) + suffix;
}

// Keeps the first `keep` games on a field of this size, in the table's order.
void KeepBestOnField(std::vector<store::ScoreEntry>& table,
                     const std::optional<store::FieldSize>& field, std::size_t keep) {
  std::size_t seen = 0;
  for (auto e = table.begin(); e != table.end();) {
    // The count goes up only for games of this field, since && stops before ++seen for the others.
    // As the table runs best first, the games past the limit are the lowest scores of the field.
    if (e->field == field && ++seen > keep) {
      e = table.erase(e);
    } else {
      ++e;
    }
  }
}

// Past the sizes kept, the games of the field played least lately leave; never those of the
// field just played, even after a clock that went back.
void KeepLatestFields(std::vector<store::ScoreEntry>& table,
                      const std::optional<store::FieldSize>& played) {
  struct Field {
    std::optional<store::FieldSize> size;
    std::string last;  // dates compare as text
  };
  std::vector<Field> fields;
  for (const store::ScoreEntry& e : table) {
    // Games whose size is unknown compare equal to one another, so they form one group and take
    // one of the places for sizes.
    const auto f = std::ranges::find(fields, e.field, &Field::size);
    if (f == fields.end()) {
      fields.push_back({e.field, e.when});
    } else {
      f->last = std::max(f->last, e.when);
    }
  }
  if (fields.size() <= kFieldSizesKept) return;
  // True sorts above false, so the field just played comes first whatever its date, then the
  // others from the latest back. Without that flag the resize below could drop the game just
  // entered.
  std::ranges::stable_sort(fields, [&](const Field& a, const Field& b) {
    return std::pair(a.size == played, a.last) > std::pair(b.size == played, b.last);
  });
  fields.resize(kFieldSizesKept);
  // A field that leaves takes all its games with it, however high they scored.
  std::erase_if(table, [&](const store::ScoreEntry& e) {
    return std::ranges::find(fields, e.field, &Field::size) == fields.end();
  });
}

// The line over the list. A first game says so: with nothing to compare, it is no new best.
std::string Heading(const std::optional<store::FieldSize>& field, std::size_t games_on_field,
                    std::optional<std::size_t> place, bool first_ever) {
  const std::string size = field ? store::FieldSizeText(*field) : "unknown size";
  if (first_ever) return "Your first game! On a field of " + size + ":";
  // The count includes this game, as the table is passed after it was entered. An empty place
  // never equals 0, so a game that did not enter gets the plain heading.
  if (games_on_field == 1 && place == 0) return "Your first game on a field of " + size + ":";
  if (place == 0) return "A new best! Your best on a field of " + size + ":";
  return "Your best on a field of " + size + ":";
}

}  // namespace

std::optional<std::size_t> EnterGame(std::vector<store::ScoreEntry>& table,
                                     const store::ScoreEntry& game) {
  // After every game of the same score or better: the older of two equal games stays ahead.
  const auto at = std::find_if(table.begin(), table.end(),
                               [&](const store::ScoreEntry& e) { return e.score < game.score; });
  // Counted before the insertion, which may invalidate the iterator. With 50 and 30 on this field
  // and 40 on another, a new 30 goes last in the table but gets place 2.
  const auto place = static_cast<std::size_t>(std::count_if(
      table.begin(), at, [&](const store::ScoreEntry& e) { return e.field == game.field; }));
  table.insert(at, game);
  // The game goes in first and is trimmed like any other: behind ten on its field it has place 10,
  // is erased here, and nothing is returned.
  KeepBestOnField(table, game.field, kBestGames);
  KeepLatestFields(table, game.field);
  if (place >= kBestGames) return std::nullopt;
  return place;
}

std::vector<store::ScoreEntry> GamesOnField(const std::vector<store::ScoreEntry>& table,
                                            const std::optional<store::FieldSize>& field) {
  std::vector<store::ScoreEntry> games;
  std::ranges::copy_if(table, std::back_inserter(games),
                       [&](const store::ScoreEntry& e) { return e.field == field; });
  return games;
}

std::string BoxLines(const std::vector<store::ScoreEntry>& table, const store::ScoreEntry& game,
                     std::optional<std::size_t> place, bool first_ever) {
  const std::vector<store::ScoreEntry> games = GamesOnField(table, game.field);
  std::string text = Heading(game.field, games.size(), place, first_ever);
  for (std::size_t i = 0; i < std::min(games.size(), kBoxGames); ++i) {
    const store::ScoreEntry& e = games[i];
    text += "\n" + std::to_string(i + 1) + ". " + std::to_string(e.score) + " \u00b7 " + e.rank +
            " \u00b7 " + LocalTime(e.when);
    // Both numbers count from 0 within this field's games, so they can be compared directly.
    if (place == i) text += "  \u2190 this game";
  }
  if (!place) {
    text += "\nThis game is not among your " + std::to_string(kBestGames) + " best.";
  } else if (*place >= kBoxGames) {
    // Place 6 among 9 games reads "7th of your 9 best".
    text += "\nThis game is " + Ordinal(*place + 1) + " of your " + std::to_string(games.size()) +
            " best.";
  }
  return text;
}

std::set<std::string> GamesToKeep(const std::vector<store::ScoreEntry>& table,
                                  const std::vector<std::string>& names) {
  std::set<std::string> keep;
  for (const store::ScoreEntry& e : table) {
    if (!e.journal.empty()) keep.insert(e.journal);
  }
  // The test keeps the unsigned subtraction from wrapping when there are few names. With 13 names
  // the first 3 are passed over; the set merges a game that is also in the table.
  const std::size_t last = names.size() > kLastGamesKept ? names.size() - kLastGamesKept : 0;
  keep.insert(names.begin() + static_cast<std::ptrdiff_t>(last), names.end());
  return keep;
}

}  // namespace game

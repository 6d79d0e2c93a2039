// The best-games table's rules: order, ties, the 10 best of each field size and the sizes
// kept, the box's lines, the kept games.
#include "game/records/best_games.h"

#include <gtest/gtest.h>

#include "game/records/tests/time_zone.h"

namespace game {
namespace {

constexpr store::FieldSize kBig{1024, 768}, kSmall{800, 600};

store::ScoreEntry Game(std::int64_t score, const std::string& journal = "",
                       std::optional<store::FieldSize> field = kBig,
                       const std::string& when = "2026-12-13T21:40:05Z") {
  store::ScoreEntry e;
  e.score = score;
  e.journal = journal;
  e.field = field;
  e.when = when;
  e.rank = "n00b";
  return e;
}

// A table the game could have written: the games entered one by one.
std::vector<store::ScoreEntry> Table(const std::vector<store::ScoreEntry>& games) {
  std::vector<store::ScoreEntry> table;
  for (const store::ScoreEntry& e : games) EnterGame(table, e);
  return table;
}

std::vector<std::int64_t> Scores(const std::vector<store::ScoreEntry>& table) {
  std::vector<std::int64_t> scores;
  for (const auto& e : table) scores.push_back(e.score);
  return scores;
}

TEST(EnterGame, KeepsTheTenBestBestFirstWithTheOlderOfEqualScoresAhead) {
  struct Case {
    std::vector<std::int64_t> before;
    std::int64_t game;
    std::optional<std::size_t> place;
    std::vector<std::int64_t> after;
  };
  const std::vector<std::int64_t> full = {90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
  const Case cases[] = {
      {{}, -26, 0, {-26}},
      {{230, 120}, 150, 1, {230, 150, 120}},
      {{230, 120}, 400, 0, {400, 230, 120}},
      {{230, 120}, 120, 2, {230, 120, 120}},
      {full, 45, 5, {90, 80, 70, 60, 50, 45, 40, 30, 20, 10}},
      {full, 0, std::nullopt, full},
      {full, -26, std::nullopt, full},
      {full, 91, 0, {91, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
  };
  for (const Case& c : cases) {
    std::vector<store::ScoreEntry> table;
    for (std::int64_t s : c.before) table.push_back(Game(s, "old"));
    EXPECT_EQ(EnterGame(table, Game(c.game, "new")), c.place) << c.game;
    EXPECT_EQ(Scores(table), c.after) << c.game;
    if (c.place) {
      EXPECT_EQ(table[*c.place].journal, "new") << "the older equal game stays ahead";
    }
  }
}

// Ten games on the big field and a few on the small one and of unknown size, between them in
// the table: a game is placed among its own field's games, and only they can push one out.
TEST(EnterGame, AGameMeetsOnlyTheGamesOnAFieldOfItsSize) {
  std::vector<store::ScoreEntry> table;
  for (std::int64_t s : {500, 90, 80, 70, 60, 50, 40, 35, 30, 20, 10, 5, 0, -10}) {
    const bool small = s == 500 || s == 35 || s == 5;
    const bool unknown = s == -10;
    table.push_back(Game(s, "old", unknown ? std::nullopt : small ? std::optional(kSmall) : kBig));
  }
  struct Case {
    std::int64_t score;
    std::optional<store::FieldSize> field;
    std::optional<std::size_t> place;
    std::vector<std::int64_t> after;
  };
  const Case cases[] = {
      // Fourth of four on the small field, though thirteenth in the table.
      {1, kSmall, 3, {500, 90, 80, 70, 60, 50, 40, 35, 30, 20, 10, 5, 1, 0, -10}},
      // Out on the big field, while the small field's 5 and the unknown -10 stay.
      {0, kBig, std::nullopt, {500, 90, 80, 70, 60, 50, 40, 35, 30, 20, 10, 5, 0, -10}},
      // The big field's 0 leaves; the small field's lower games stay.
      {600, kBig, 0, {600, 500, 90, 80, 70, 60, 50, 40, 35, 30, 20, 10, 5, -10}},
      // A field never played is a field of its own.
      {-100,
       store::FieldSize{640, 480},
       0,
       {500, 90, 80, 70, 60, 50, 40, 35, 30, 20, 10, 5, 0, -10, -100}},
  };
  for (const Case& c : cases) {
    std::vector<store::ScoreEntry> after = table;
    EXPECT_EQ(EnterGame(after, Game(c.score, "new", c.field)), c.place) << c.score;
    EXPECT_EQ(Scores(after), c.after) << c.score;
  }
}

// Ten fields, one a day; an eleventh pushes out the field played least lately, all of it.
TEST(EnterGame, PastTenFieldSizesTheOnePlayedLeastLatelyLeaves) {
  const auto day = [](int d) {
    return "2026-12-" + std::string(d < 10 ? "0" : "") + std::to_string(d) + "T12:00:00Z";
  };
  const auto field = [](int i) { return store::FieldSize{100 * i, 100}; };
  std::vector<store::ScoreEntry> games;
  for (int i = 1; i <= 10; ++i) games.push_back(Game(i, "", field(i), day(i)));
  // Field 1 was played again lately: field 2 is now the one played least lately.
  games.push_back(Game(0, "", field(1), day(20)));
  const std::vector<store::ScoreEntry> table = Table(games);
  ASSERT_EQ(table.size(), 11u);
  struct Case {
    const char* what;
    std::string when;
    int gone;
  };
  const Case cases[] = {
      {"a game of today", day(21), 2},
      {"a clock that went back: the field just played stays", day(1), 2},
  };
  for (const Case& c : cases) {
    std::vector<store::ScoreEntry> after = table;
    EXPECT_EQ(EnterGame(after, Game(-1, "", field(11), c.when)), 0u) << c.what;
    EXPECT_EQ(after.size(), 11u) << c.what;
    EXPECT_TRUE(GamesOnField(after, field(c.gone)).empty()) << c.what;
    EXPECT_EQ(GamesOnField(after, field(1)).size(), 2u) << c.what;
  }
}

// The box's lines in a zone two hours ahead of UTC, each table built by entering its games.
TEST(BoxLines, ListTheBestFiveOnTheFieldWithThisGameMarkedOrItsPlaceBelow) {
  const testing::TimeZone zone("XYZ-2");
  const std::string head = "A new best! Your best on a field of 1024x768:";
  const auto line = [](int n, int score) {
    return "\n" + std::to_string(n) + ". " + std::to_string(score) + " \u00b7 n00b \u00b7 " +
           "2026-12-13 23:40";
  };
  const std::string mark = "  \u2190 this game";
  struct Case {
    const char* what;
    std::vector<store::ScoreEntry> before;
    std::int64_t score;
    std::string lines;
  };
  const std::vector<store::ScoreEntry> other_field = {Game(900, "", kSmall),
                                                      Game(0, "", std::nullopt)};
  std::vector<store::ScoreEntry> four = other_field, ten = other_field;
  for (int s : {400, 300, 200, 100}) four.push_back(Game(s));
  for (int s = 100; s >= 10; s -= 10) ten.push_back(Game(s));
  four = Table(four);
  ten = Table(ten);
  const Case cases[] = {
      {"the first game ever",
       {},
       230,
       "Your first game! On a field of 1024x768:" + line(1, 230) + mark},
      {"the first on this field", other_field, 230,
       "Your first game on a field of 1024x768:" + line(1, 230) + mark},
      {"a new best", four, 500,
       head + line(1, 500) + mark + line(2, 400) + line(3, 300) + line(4, 200) + line(5, 100)},
      {"third of five", four, 250,
       "Your best on a field of 1024x768:" + line(1, 400) + line(2, 300) + line(3, 250) + mark +
           line(4, 200) + line(5, 100)},
      {"fifth of five, the last listed", four, 50,
       "Your best on a field of 1024x768:" + line(1, 400) + line(2, 300) + line(3, 200) +
           line(4, 100) + line(5, 50) + mark},
      {"sixth, below the list", ten, 55,
       "Your best on a field of 1024x768:" + line(1, 100) + line(2, 90) + line(3, 80) +
           line(4, 70) + line(5, 60) + "\nThis game is 6th of your 10 best."},
      {"out of the table", ten, 5,
       "Your best on a field of 1024x768:" + line(1, 100) + line(2, 90) + line(3, 80) +
           line(4, 70) + line(5, 60) + "\nThis game is not among your 10 best."},
  };
  for (const Case& c : cases) {
    std::vector<store::ScoreEntry> table = c.before;
    const store::ScoreEntry game = Game(c.score);
    const std::optional<std::size_t> place = EnterGame(table, game);
    EXPECT_EQ(BoxLines(table, game, place, c.before.empty()), c.lines) << c.what;
  }
}

TEST(GamesToKeep, KeepsTheTablesGamesAndTheLastTen) {
  std::vector<std::string> names;
  for (int i = 10; i < 30; ++i) names.push_back("2026-" + std::to_string(i) + ".journal");
  const std::vector<store::ScoreEntry> table = {Game(50, "2026-12.journal"), Game(40),
                                                Game(30, "2026-25.journal")};
  std::set<std::string> expected = {"2026-12.journal"};
  for (int i = 20; i < 30; ++i) expected.insert("2026-" + std::to_string(i) + ".journal");
  EXPECT_EQ(GamesToKeep(table, names), expected);
  EXPECT_EQ(GamesToKeep({}, {"a.journal"}), std::set<std::string>{"a.journal"});
}

}  // namespace
}  // namespace game

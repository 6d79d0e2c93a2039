// The best-games table's rules: order, ties, the cap of 10, the box's line, the kept games.
#include "game/records/best_games.h"

#include <gtest/gtest.h>

namespace game {
namespace {

store::ScoreEntry Game(std::int64_t score, const std::string& journal = "") {
  store::ScoreEntry e;
  e.score = score;
  e.journal = journal;
  return e;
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

TEST(PlaceLine, TellsANewBestAPlaceOrThatTheGameDidNotEnter) {
  std::vector<store::ScoreEntry> table;
  for (std::int64_t s : {230, 200, 150, 120}) table.push_back(Game(s));
  EXPECT_EQ(PlaceLine(table, 0), "A new best!");
  EXPECT_EQ(PlaceLine(table, 1), "Your best: 230. This game is 2nd of your 4 best.");
  EXPECT_EQ(PlaceLine(table, 2), "Your best: 230. This game is 3rd of your 4 best.");
  EXPECT_EQ(PlaceLine(table, 3), "Your best: 230. This game is 4th of your 4 best.");
  EXPECT_EQ(PlaceLine(table, std::nullopt), "Your best: 230. This game is not among your 10 best.");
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

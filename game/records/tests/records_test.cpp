// Whole games played headless on the virtual clock to each of their two endings, with an
// in-memory table: what enters it, what the box adds, which kept games stay.
#include "game/records/records.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "game/opponents/opponents.h"
#include "game/player/player.h"
#include "game/score/score.h"

namespace game {
namespace {

events::Handlers PlayHandlers() {
  events::Handlers handlers;
  BindFiring(handlers);
  BindDescent(handlers);
  BindScore(handlers);
  return handlers;
}

// One game on its own program and virtual clock.
struct Game {
  Game(store::ScoreBook& book, const std::string& journal)
      : records(
            book, h.clock, [] { return std::string("2026-12-13T21:40:05Z"); }, journal) {
    h.program.game_end = &records;
    h.Start();
    h.form.Image1.SetTop(h.form.Height() - h.form.Image1.Height());
  }
  // Fires from a column that misses the enemy where it starts, then lets the beam go off.
  void Miss() {
    h.form.Image1.SetLeft(1000);
    h.platform.held[events::VK_SPACE] = true;
    h.program.KeyDown(events::VK_SPACE, 0);
    if (!h.program.Ended()) h.RunFor(100);
  }
  void LoseByMisses() {
    for (int i = 0; i < 26 && !h.program.Ended(); ++i) Miss();
  }
  void LetTheEnemyThrough() {
    h.form.Image2.SetTop(h.form.Height() + 1);
    h.RunFor(300);
  }
  std::string Box() const { return h.platform.boxes.empty() ? "" : h.platform.boxes.back().prompt; }

  events::testing::Harness h{PlayHandlers()};
  Records records;
};

std::vector<std::int64_t> Scores(const std::vector<store::ScoreEntry>& table) {
  std::vector<std::int64_t> scores;
  for (const auto& e : table) scores.push_back(e.score);
  return scores;
}

TEST(Records, EachEndingEntersTheGameAndTheBoxAddsItsPlace) {
  store::MemoryScoreBook book;
  {
    Game first(book, "first.journal");
    first.LoseByMisses();
    ASSERT_TRUE(first.h.program.Ended());
    EXPECT_EQ(first.Box(), "Game Over! Your Score is -26! pff, get lost n00b...!\nA new best!");
    ASSERT_EQ(book.entries.size(), 1u);
    const store::ScoreEntry& e = book.entries[0];
    EXPECT_EQ(e.score, -26);
    EXPECT_EQ(e.hits, 0);
    EXPECT_EQ(e.misses, 26);
    EXPECT_EQ(e.total, 26);
    EXPECT_EQ(e.rank, "pff, get lost n00b...");
    EXPECT_EQ(e.when, "2026-12-13T21:40:05Z");
    EXPECT_EQ(e.length_ms, 2500);  // the 26th shot, 25 beam intervals after the first
    EXPECT_EQ(e.journal, "first.journal");
  }
  {
    Game second(book, "second.journal");
    second.LetTheEnemyThrough();
    ASSERT_TRUE(second.h.program.Ended());
    EXPECT_EQ(second.Box(), "Game Over! Your Score is 0! n00b!\nA new best!");
    EXPECT_EQ(Scores(book.entries), (std::vector<std::int64_t>{0, -26}));
    EXPECT_EQ(book.entries[0].length_ms, 200);
    EXPECT_EQ(book.entries[0].journal, "second.journal");
  }
  {
    Game third(book, "");
    third.LoseByMisses();
    EXPECT_EQ(third.Box(),
              "Game Over! Your Score is -26! pff, get lost n00b...!\n"
              "Your best: 0. This game is 3rd of your 3 best.");
    EXPECT_EQ(book.entries[2].journal, "") << "a game not kept names no journal";
  }
}

TEST(Records, AGameEndingInTwoBoxesEntersOnceAndBothBoxesTellTheSamePlace) {
  store::MemoryScoreBook book;
  Game game(book, "g.journal");
  game.h.platform.box_open_ms = 1000;
  game.h.form.Label1.SetCaption("-25");
  game.h.form.Image2.SetTop(game.h.form.Height() + 1);
  game.Miss();  // the score's box opens; the enemy's opens under it
  ASSERT_EQ(game.h.platform.boxes.size(), 2u);
  EXPECT_EQ(book.entries.size(), 1u);
  EXPECT_EQ(game.h.platform.boxes[0].prompt, game.h.platform.boxes[1].prompt);
  EXPECT_TRUE(game.h.platform.boxes[0].prompt.ends_with("\nA new best!"));
}

TEST(Records, AGameOutOfTheTableIsToldSoAndOnlyTheTablesAndTheLastTenGamesStay) {
  store::MemoryScoreBook book;
  for (int i = 0; i < 10; ++i) {
    store::ScoreEntry e;
    e.score = 100 - i;
    e.journal = i == 0 ? "00-best.journal" : "";
    book.entries.push_back(e);
  }
  for (int i = 0; i < 14; ++i)
    book.games.push_back((i < 10 ? "0" : "") + std::to_string(i) + "-old.journal");
  book.games.insert(book.games.begin(), "00-best.journal");
  book.games.push_back("99-this.journal");

  Game game(book, "99-this.journal");
  game.LetTheEnemyThrough();

  EXPECT_EQ(
      game.Box(),
      "Game Over! Your Score is 0! n00b!\nYour best: 100. This game is not among your 10 best.");
  EXPECT_EQ(Scores(book.entries).back(), 91);
  std::vector<std::string> kept = {"00-best.journal"};
  for (int i = 5; i < 14; ++i)
    kept.push_back((i < 10 ? "0" : "") + std::to_string(i) + "-old.journal");
  kept.push_back("99-this.journal");
  EXPECT_EQ(book.games, kept);
}

// The game's clock moved on by 32 days while it ran (a pause that long): the table notes the
// longest game it takes, and the entry reads back.
TEST(Records, AGameLongerThanATableTakesIsNotedAtTheLongestAndReadsBack) {
  store::MemoryScoreBook book;
  Game game(book, "g.journal");
  game.h.clock.Advance(32LL * 24 * 3600 * 1000);
  game.LetTheEnemyThrough();
  ASSERT_EQ(book.entries.size(), 1u);
  EXPECT_EQ(book.entries[0].length_ms, store::kScoresMaxLengthMs);
  const store::ParsedScores read = store::ParseScores(store::FormatScores(book.entries));
  EXPECT_EQ(read.fault, "");
  EXPECT_EQ(read.entries, book.entries);
}

// A table whose first reading has not come back (a disk that hangs).
class UnreadTable : public store::MemoryScoreBook {
 public:
  std::optional<std::vector<store::ScoreEntry>> Entries() override { return std::nullopt; }
};

TEST(Records, ATableNotReadYetLeavesTheBoxAsItWasAndStillTakesTheGame) {
  UnreadTable book;
  Game game(book, "g.journal");
  game.LetTheEnemyThrough();
  EXPECT_EQ(game.Box(), "Game Over! Your Score is 0! n00b!");
  EXPECT_EQ(Scores(book.entries), std::vector<std::int64_t>{0});
}

}  // namespace
}  // namespace game

// Whole games played headless on the virtual clock to each of their two endings, with an
// in-memory table: what enters it, what the box adds, which kept games stay.
#include "game/records/records.h"

#include <gtest/gtest.h>

#include "events/testing/fake_platform.h"
#include "game/opponents/descent.h"
#include "game/player/beam_timeout.h"
#include "game/player/firing.h"
#include "game/records/tests/time_zone.h"
#include "game/score/game_over.h"
#include "game/score/rank.h"

namespace game {
namespace {

// Firing, the enemy's fall and the score: the handlers that play a game to its end.
events::Handlers PlayHandlers() {
  return {.Form_KeyDown = Form_KeyDown,
          .Label1_Change = Label1_Change,
          .Timer1_Timer = Timer1_Timer,
          .Timer2_Timer = Timer2_Timer,
          .Timer11_Timer = Timer11_Timer};
}

// One game on its own program and virtual clock.
struct Game {
  Game(store::ScoreBook& book, const std::string& journal, int width_px = 1024, int height_px = 768,
       const std::string& play_again_hint = "")
      : h(PlayHandlers(), width_px, height_px),
        records(
            book, h.clock, [] { return std::string("2026-12-13T21:40:05Z"); }, journal,
            play_again_hint) {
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

  events::testing::Harness h;
  Records records;
};

std::vector<std::int64_t> Scores(const std::vector<store::ScoreEntry>& table) {
  std::vector<std::int64_t> scores;
  for (const auto& e : table) scores.push_back(e.score);
  return scores;
}

// The date the games end, 2026-12-13T21:40:05Z, as the box shows it two hours ahead of UTC.
constexpr const char* kShownDate = " \u00b7 2026-12-13 23:40";
constexpr const char* kMark = "  \u2190 this game";

TEST(Records, EachEndingEntersTheGameAndTheBoxListsTheBestOnItsField) {
  const testing::TimeZone zone("XYZ-2");
  store::MemoryScoreBook book;
  {
    Game first(book, "first.journal");
    first.LoseByMisses();
    ASSERT_TRUE(first.h.program.Ended());
    EXPECT_EQ(first.Box(), std::string("Game Over! Your Score is -26! pff, get lost n00b...!\n"
                                       "Your first game! On a field of 1024x768:\n"
                                       "1. -26 \u00b7 pff, get lost n00b...") +
                               kShownDate + kMark);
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
    EXPECT_EQ(e.field, (store::FieldSize{1024, 768}));
  }
  {
    Game second(book, "second.journal");
    second.LetTheEnemyThrough();
    ASSERT_TRUE(second.h.program.Ended());
    EXPECT_EQ(second.Box(), std::string("Game Over! Your Score is 0! n00b!\n"
                                        "A new best! Your best on a field of 1024x768:\n"
                                        "1. 0 \u00b7 n00b") +
                                kShownDate + kMark + "\n2. -26 \u00b7 pff, get lost n00b..." +
                                kShownDate);
    EXPECT_EQ(Scores(book.entries), (std::vector<std::int64_t>{0, -26}));
    EXPECT_EQ(book.entries[0].length_ms, 200);
    EXPECT_EQ(book.entries[0].journal, "second.journal");
  }
  {
    // A shorter field: the enemy falls through it sooner, and nothing else is compared.
    Game third(book, "", 1024, 400);
    third.LoseByMisses();
    EXPECT_EQ(third.Box(), std::string("Game Over! Your Score is -26! pff, get lost n00b...!\n"
                                       "Your first game on a field of 1024x400:\n"
                                       "1. -26 \u00b7 pff, get lost n00b...") +
                               kShownDate + kMark);
    EXPECT_EQ(book.entries[2].journal, "") << "a game not kept names no journal";
    EXPECT_EQ(book.entries[2].field, (store::FieldSize{1024, 400}));
  }
}

// A screen of 192 dpi: the field is noted in the window's pixels, not in standard ones.
TEST(Records, TheFieldIsTheWindowsSizeInPixelsAtAnyScale) {
  store::MemoryScoreBook book;
  Game game(book, "");
  game.h.form.SetTwipsPerPixel(7.5);
  game.h.form.SetSizeInPixels(1920, 1080);
  game.LetTheEnemyThrough();
  ASSERT_EQ(book.entries.size(), 1u);
  EXPECT_EQ(book.entries[0].field, (store::FieldSize{1920, 1080}));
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
  EXPECT_NE(game.h.platform.boxes[0].prompt.find("\nYour first game! "), std::string::npos);
}

TEST(Records, OnlyTheFirstGameEverSaysHowToPlayAgain) {
  store::MemoryScoreBook book;
  for (const bool first : {true, false}) {
    Game game(book, "", 1024, 768, "Set play_again = on.");
    game.LetTheEnemyThrough();
    ASSERT_TRUE(game.h.program.Ended());
    EXPECT_EQ(game.Box().ends_with("\nSet play_again = on."), first) << game.Box();
  }
}

TEST(Records, AGameOutOfTheTableIsToldSoAndOnlyTheTablesAndTheLastTenGamesStay) {
  const testing::TimeZone zone("XYZ-2");
  store::MemoryScoreBook book;
  for (int i = 0; i < 10; ++i) {
    store::ScoreEntry e;
    e.score = 100 - i;
    e.field = store::FieldSize{1024, 768};
    e.when = "2026-12-13T21:40:05Z";
    e.rank = "Newbie";
    e.journal = i == 0 ? "00-best.journal" : "";
    book.entries.push_back(e);
  }
  for (int i = 0; i < 14; ++i)
    book.games.push_back((i < 10 ? "0" : "") + std::to_string(i) + "-old.journal");
  book.games.insert(book.games.begin(), "00-best.journal");
  book.games.push_back("99-this.journal");

  Game game(book, "99-this.journal");
  game.LetTheEnemyThrough();

  std::string expected = "Game Over! Your Score is 0! n00b!\nYour best on a field of 1024x768:";
  for (int i = 0; i < 5; ++i)
    expected += "\n" + std::to_string(i + 1) + ". " + std::to_string(100 - i) + " \u00b7 Newbie" +
                kShownDate;
  EXPECT_EQ(game.Box(), expected + "\nThis game is not among your 10 best.");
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

// The kept games across runs on real files: only games the game recorded are ever removed, in
// the order they were played whatever their names say, never the game being played, and
// never on the word of a table that could not be read whole.
#include "store/kept_scores.h"

#include <gtest/gtest.h>

#include <optional>

#include "store/tests/entries.h"
#include "store/tests/temp_home.h"

namespace store {
namespace {

using testing::Entry;

// The game's rule in small: the table's games and the last two played.
std::set<std::string> TableAndLastTwo(const std::vector<ScoreEntry>& table,
                                      const std::vector<std::string>& played) {
  std::set<std::string> keep;
  for (const ScoreEntry& e : table) keep.insert(e.journal);
  for (std::size_t i = played.size() > 2 ? played.size() - 2 : 0; i < played.size(); ++i) {
    keep.insert(played[i]);
  }
  return keep;
}

std::string Name(int minute, int year = 2026) {
  char name[40];
  std::snprintf(name, sizeof name, "%04d1214-10%02d00-4242.journal", year, minute);
  return name;
}

class KeptScoresTest : public testing::TempHome {
 protected:
  // One run as the game makes it: its journal in games/, its start, and an end in the table
  // with this score, or none (Escape).
  void Run(const std::string& journal, std::optional<std::int64_t> score = std::nullopt,
           const GamesToKeep& keep = TableAndLastTwo) {
    Spit(games.PathOf(journal), "starzap-journal 1\n");
    Errands errands;
    KeptScores kept(data, notices, errands, journal);
    kept.GameStarted(keep);
    if (score) kept.Change([&](auto& table) { table.push_back(Entry(*score, journal)); }, keep);
    ASSERT_TRUE(errands.Drain(std::chrono::seconds(10)));
  }
  bool Kept(const std::string& name) const { return std::filesystem::exists(games.PathOf(name)); }

  std::ostringstream err;
  Notices notices{err};
  GamesFolder games{data};
  PlayedGames played{data, notices};
};

TEST_F(KeptScoresTest, ThePlayersFilesAndGamesTheGameDidNotRecordStay) {
  const std::vector<std::string> planted = {"2019-best.journal", "my_best.journal",
                                            "20190101-000000-5.journal", "notes.txt"};
  for (const std::string& name : planted) Spit(games.PathOf(name), "mine");
  Run(Name(0), 30);
  for (int minute = 1; minute <= 4; ++minute) Run(Name(minute));
  for (const std::string& name : planted) EXPECT_EQ(Slurp(games.PathOf(name)), "mine") << name;
  EXPECT_TRUE(Kept(Name(0))) << "in the table";
  for (int minute = 1; minute <= 2; ++minute) EXPECT_FALSE(Kept(Name(minute))) << minute;
  EXPECT_EQ(played.Names(), (std::vector<std::string>{Name(0), Name(3), Name(4)}));
  EXPECT_EQ(err.str(), "");
}

// The clock was once years ahead: those games are older than the next one all the same.
TEST_F(KeptScoresTest, GamesGoInTheOrderPlayedWhateverTheirNamesSay) {
  for (int minute = 0; minute < 10; ++minute) Run(Name(minute, 2099));
  Run(Name(0));
  EXPECT_TRUE(Kept(Name(0)));
  EXPECT_EQ(played.Names(), (std::vector<std::string>{Name(9, 2099), Name(0)}));
  Run(Name(1));
  EXPECT_EQ(played.Names(), (std::vector<std::string>{Name(0), Name(1)}));
  EXPECT_FALSE(Kept(Name(9, 2099)));
}

TEST_F(KeptScoresTest, TheGameBeingPlayedIsNeverRemovedWhateverTheRuleSays) {
  const GamesToKeep none = [](auto&, auto&) { return std::set<std::string>(); };
  Run(Name(0), std::nullopt, none);
  EXPECT_TRUE(Kept(Name(0)));
  Run(Name(1), 10, none);
  EXPECT_TRUE(Kept(Name(1)));
  EXPECT_FALSE(Kept(Name(0)));
}

// A games/ that is a link to the player's folder: nothing in it goes, and the record keeps
// to the rule rather than growing with each game.
TEST_F(KeptScoresTest, ThroughAGamesFolderThatIsALinkNothingGoesAndTheRecordStaysShort) {
  std::filesystem::create_directories(root / "runs");
  std::filesystem::create_directories(data);
  std::filesystem::create_directory_symlink(root / "runs", games.Folder());
  for (int minute = 0; minute < 5; ++minute) Run(Name(minute));
  for (int minute = 0; minute < 5; ++minute) EXPECT_TRUE(Kept(Name(minute))) << minute;
  EXPECT_EQ(played.Names(), (std::vector<std::string>{Name(3), Name(4)}));
}

// A game whose name is out of the pattern (a clock before 1970, or past 9999) is not recorded:
// the record would no longer read, and every game in it would be left for good.
TEST_F(KeptScoresTest, AGameNamedByAClockOutOfRangeLeavesTheRecordReadable) {
  Run(Name(0));
  Run("19691231-235959-4242.journal");
  EXPECT_EQ(played.Names(), std::vector<std::string>{Name(0)});
  EXPECT_TRUE(Kept("19691231-235959-4242.journal"));
  EXPECT_EQ(err.str(), "");
}

// A table naming three games, damaged in each way; two runs later all three games are still
// there. A sound table is the measure: its games stay, and the others go by the rule.
TEST_F(KeptScoresTest, ADamagedTableCostsNoneOfTheGamesItNamed) {
  const std::string a = Name(0), b = Name(1), c = Name(2);
  const std::string head = "starzap-scores 1\n";
  const std::string line_a = "500 50 0 50 2026-12-14T10:05:00Z 61300 " + a + " n00b\n";
  const std::string line_b = "300 30 0 30 2026-12-14T10:05:00Z 61300 " + b + " n00b\n";
  const std::string line_c = "100 10 0 10 2026-12-14T10:05:00Z 61300 " + c + " n00b";
  struct Case {
    const char* name;
    std::string table;
    std::size_t games_left;  // in the table after the two runs
    // Whether the games of neither the table nor the last two still go: not when what the
    // damaged table named cannot be known, so that none of the games before is removed.
    bool others_go = true;
  };
  const Case cases[] = {
      {"sound", head + line_a + line_b + line_c + "\n", 3},
      {"the last line ending in CRLF", head + line_a + line_b + line_c + "\r\n", 2},
      {"a game of 32 days",
       head + line_a + "300 30 0 30 2026-12-14T10:05:00Z 2764804405 " + b + " n00b\n" + line_c +
           "\n",
       2},
      {"cut short", head + line_a + line_b + line_c, 2},
      {"another version", "starzap-scores 3\n" + line_a + line_b + line_c + "\n", 0},
      {"larger than a table", head + line_a + line_b + line_c + "\n" + std::string(400000, '#'), 0,
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::filesystem::remove_all(data);
    err.str("");
    Spit(data / "scores", cases[0].table);
    for (const std::string& name : {a, b, c, Name(3), Name(4), Name(5)}) Run(name);
    Spit(data / "scores", k.table);
    Run(Name(6));
    Run(Name(7));
    for (const std::string& name : {a, b, c}) EXPECT_TRUE(Kept(name)) << name;
    EXPECT_EQ(Kept(Name(5)), !k.others_go);
    Errands errands;
    KeptScores after(data, notices, errands, "");
    ASSERT_TRUE(errands.Drain(std::chrono::seconds(10)));
    EXPECT_EQ(after.Entries()->size(), k.games_left);
    EXPECT_EQ(NamesStarting(data, "scores.damaged-").size(), k.games_left == 3 ? 0u : 1u);
  }
}

// --scores or --replay-best met the damage first: its games are spared all the same.
TEST_F(KeptScoresTest, ATableDamagedWhenReadWithNoGameSparesItsGamesToo) {
  Spit(data / "scores", FormatScores({Entry(30, Name(0))}));
  for (int minute = 0; minute < 4; ++minute) Run(Name(minute));
  EXPECT_EQ(played.Names(), (std::vector<std::string>{Name(0), Name(2), Name(3)}));
  Spit(data / "scores", FormatScores({Entry(30, Name(0))}) + "0 0 0 0 x 1 " + Name(2) + " y\n");
  EXPECT_EQ(ReadScores(data, notices), std::vector<ScoreEntry>{Entry(30, Name(0))});
  EXPECT_EQ(played.Names(), (std::vector<std::string>{Name(0), Name(3)}));
  Run(Name(4));
  Run(Name(5));
  EXPECT_TRUE(Kept(Name(0)));
  EXPECT_TRUE(Kept(Name(2)));
  EXPECT_FALSE(Kept(Name(3)));
}

}  // namespace
}  // namespace store

// The kept games' names and their removal: only a name the game gives, field by field, and
// only a regular file in games/ itself.
#include "store/games_folder.h"

#include <gtest/gtest.h>

#include "store/tests/temp_home.h"

namespace store {
namespace {

// Tries the rule for a kept game's name on plain strings first, then the removal of files on a
// real disk. One group of checks takes a whole name, another picks names out of running text. The
// fixture's tests lay out files, directories and links in a temporary home, call Remove, and judge
// it by what still stands there.
TEST(OwnJournalName, IsExactlyTheNameTheGameGives) {
  EXPECT_TRUE(IsOwnJournalName(GamesFolder::NewName()));
  // The accepted ends of the ranges: the years 1970 and 9999, a seconds field of 60, and a last
  // number from 1 to 2147483647, the largest 32-bit int.
  for (const char* name : {"20261213-213904-4242.journal", "19700101-000000-1.journal",
                           "99991231-235960-2147483647.journal"}) {
    EXPECT_TRUE(IsOwnJournalName(name)) << name;
  }
  // From "2026121-" on, each name differs from a valid one in a single field. Seconds of 61 fail
  // where 60 passes, 2147483648 is one past the largest last number, and "0042" is refused for its
  // leading zeros though 42 is in range.
  for (const char* name : {"2019-best.journal",
                           "my_best.journal",
                           "run01.journal",
                           ".journal",
                           "20261213-213904-4242.journal.bak",
                           "20261213-213904-4242.JOURNAL",
                           "20261213-213904-4242",
                           "x20261213-213904-4242.journal",
                           "../20261213-213904-4242.journal",
                           "2026121-213904-4242.journal",
                           "20261313-213904-4242.journal",
                           "20261200-213904-4242.journal",
                           "20261232-213904-4242.journal",
                           "19691231-213904-4242.journal",
                           "20261213-243904-4242.journal",
                           "20261213-216004-4242.journal",
                           "20261213-213961-4242.journal",
                           "20261213_213904-4242.journal",
                           "20261213-213904-.journal",
                           "20261213-213904-0042.journal",
                           "20261213-213904-0.journal",
                           "20261213-213904-2147483648.journal",
                           "20261213-213904-12345678901.journal",
                           "20261213-213904-42a.journal",
                           "2026121a-213904-4242.journal",
                           "20261213-213904-+42.journal"}) {
    EXPECT_FALSE(IsOwnJournalName(name)) << name;
  }
}

TEST(OwnJournalName, AreFoundAsWordsOfAnyText) {
  // The second line is no sound score entry, so names have to be found without parsing the table.
  // One name stands mid-line and the other ends the text with no newline after it; both count.
  EXPECT_EQ(OwnJournalNamesIn("230 25 20 45 2026-12-13T21:40:05Z 61300 20261213-213904-4242.journal"
                              " n00b\r\n0 0 0 0 x 1 my_best.journal y\n20261214-000000-7.journal"),
            (std::set<std::string>{"20261213-213904-4242.journal", "20261214-000000-7.journal"}));
  EXPECT_TRUE(OwnJournalNamesIn("").empty());
}

class GamesFolderTest : public testing::TempHome {
 protected:
  GamesFolder games{data};
  const std::string name = "20261213-213904-4242.journal";
};

TEST_F(GamesFolderTest, RemovesOnlyARegularFileNamedAsTheGameNamesItsGames) {
  Spit(games.PathOf(name), "starzap-journal 1\n");
  Spit(games.PathOf("my_best.journal"), "mine");
  games.Remove(name);
  EXPECT_FALSE(std::filesystem::exists(games.PathOf(name)));
  games.Remove("my_best.journal");
  EXPECT_TRUE(std::filesystem::exists(games.PathOf("my_best.journal")));

  // The valid name is free again after the first removal, so now a directory takes it: a matching
  // name alone must not be enough.
  std::filesystem::create_directories(games.PathOf(name) / "inside");
  games.Remove(name);
  EXPECT_TRUE(std::filesystem::exists(games.PathOf(name) / "inside"));
  std::filesystem::remove_all(games.PathOf(name));
  Spit(root / "elsewhere", "theirs");
  std::filesystem::create_symlink(root / "elsewhere", games.PathOf(name));
  games.Remove(name);
  // is_symlink looks at the link itself, where exists would follow it. The target is checked
  // separately, since removing just the link would leave that file intact.
  EXPECT_TRUE(std::filesystem::is_symlink(games.PathOf(name)));
  EXPECT_EQ(Slurp(root / "elsewhere"), "theirs");
}

TEST_F(GamesFolderTest, RemovesNothingThroughAGamesFolderThatIsALink) {
  const std::filesystem::path theirs = root / "runs";
  Spit(theirs / name, "starzap-journal 1\n");
  std::filesystem::create_directories(data);
  // The name is valid and the file a regular one, so the link in place of the games folder is all
  // that can stop this removal.
  std::filesystem::create_directory_symlink(theirs, games.Folder());
  games.Remove(name);
  EXPECT_TRUE(std::filesystem::exists(theirs / name));
}

}  // namespace
}  // namespace store

// The record of the games played: its text reads back, damage is refused with its line, and a
// damaged record is set aside and starts again empty, so the games it named are left alone.
#include "store/played_games.h"

#include <gtest/gtest.h>

#include "store/tests/temp_home.h"

namespace store {
namespace {

// Both names have the form the record accepts. Their order matters, as the tests compare whole
// lists.
const std::vector<std::string> kTwo = {"20261213-213904-4242.journal",
                                       "20261213-214410-4301.journal"};

// A sound empty record and a refused one both give an empty list, so only the fault text tells
// them apart.
TEST(PlayedGamesFormat, ReadsBackAndRefusesDamageWithItsLine) {
  std::string fault;
  EXPECT_EQ(ParsePlayedGames(FormatPlayedGames(kTwo), fault), kTwo);
  EXPECT_EQ(fault, "");
  EXPECT_TRUE(ParsePlayedGames(FormatPlayedGames({}), fault).empty());
  EXPECT_EQ(fault, "");
  const std::string head = std::string(kPlayedGamesHeader) + "\n";
  std::string too_many = head;
  for (std::size_t i = 0; i <= kPlayedGamesMaxLines; ++i) too_many += kTwo[0] + "\n";
  // One bad line refuses the whole record, even when a sound name stands before it. Only "\n" ends
  // a line, so a "\r" counts as part of the name and spoils it, and a last name without its line
  // break is refused even if it looks complete.
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1: empty file"},
      {"starzap-games-played 2\n", "line 1: not a record of games played of this version"},
      {head + kTwo[0] + "\nmy_best.journal\n", "line 3: not a kept game's name"},
      {head + kTwo[0] + "\r\n", "line 2: not a kept game's name"},
      {head + "\n", "line 2: not a kept game's name"},
      {head + kTwo[0], "line 2: no line break at the end: the file is cut short"},
      {too_many, "line 1002: more than 1000 games"},
  };
  for (const auto& [text, said] : cases) {
    // Cleared so that a case that sets no fault cannot pass on the text of the case before.
    fault.clear();
    EXPECT_TRUE(ParsePlayedGames(text, fault).empty()) << said;
    EXPECT_EQ(fault, said);
  }
}

class PlayedGamesTest : public testing::TempHome {
 protected:
  // The order of these members matters: notices is built on err and played on notices, and they
  // are destroyed in reverse.
  std::ostringstream err;
  Notices notices{err};
  PlayedGames played{data, notices};
};

TEST_F(PlayedGamesTest, ChangesAreKeptInOrder) {
  EXPECT_TRUE(played.Names().empty());
  played.Change([](auto& names) { names.push_back(kTwo[0]); });
  played.Change([](auto& names) { names.push_back(kTwo[1]); });
  EXPECT_EQ(played.Names(), kTwo);
  EXPECT_EQ(Slurp(data / "games-played"), FormatPlayedGames(kTwo));
  EXPECT_EQ(err.str(), "");
}

TEST_F(PlayedGamesTest, ADamagedRecordIsKeptAsideAndItsGamesAreNoLongerLookedAfter) {
  const std::string damaged = FormatPlayedGames(kTwo) + "../scores\n";
  Spit(data / "games-played", damaged);
  EXPECT_TRUE(played.Names().empty());
  // Starts non-empty so that finding it empty afterwards proves both that the callback ran and
  // that it was given no names, not even the two sound ones.
  std::vector<std::string> seen = {"not called"};
  played.Change([&](auto& names) { seen = names; });
  EXPECT_TRUE(seen.empty());
  const auto aside = NamesStarting(data, "games-played.damaged-");
  // Names and Change both ask for the record, yet it is set aside just once.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Slurp(data / aside[0]), damaged);
  EXPECT_NE(err.str().find("line 4: not a kept game's name; kept as"), std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace store

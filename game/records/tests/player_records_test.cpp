// The wiring of a run's records on real files in a temporary home: the command line over the
// remembered switches, a change kept, nowhere to keep anything, and the kept game to replay.
#include "game/records/player_records.h"

#include <sstream>

#include "store/tests/temp_home.h"

namespace game {
namespace {

class PlayerRecordsTest : public store::testing::TempHome {
 protected:
  store::Places Here() const { return {data, config}; }
  std::ostringstream err;
};

TEST_F(PlayerRecordsTest, TheCommandLineWinsForTheRunAndOnlyAChangeIsWritten) {
  Spit(config / "settings.conf", "starzap-settings 1\n# mine\nmusic = off\nplanets = off\n");
  PlayerRecords records(Here(), err);
  EXPECT_EQ(records.Switches({{"music", true}}),
            (SwitchStates{{"music", true}, {"planets", false}}));
  records.SwitchesChanged({{"effects", false}});
  records.Finish();
  EXPECT_EQ(Slurp(config / "settings.conf"),
            "starzap-settings 1\n# mine\nmusic = off\nplanets = off\neffects = off\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(PlayerRecordsTest, WithNowhereToKeepAnythingTheGamePlaysAsEverAndSaysSoOnce) {
  PlayerRecords records({}, err);
  EXPECT_EQ(records.StartGame(true), nullptr);
  events::VirtualClock clock;
  EXPECT_EQ(records.GameEnd(clock), nullptr) << "the box keeps its one line";
  EXPECT_TRUE(records.Switches({}).empty());
  records.SwitchesChanged({{"music", false}});
  EXPECT_TRUE(records.Scores().empty());
  records.Finish();
  EXPECT_EQ(err.str(),
            "starzap: no HOME and no XDG_DATA_HOME or XDG_CONFIG_HOME: nothing is kept\n");
  EXPECT_FALSE(std::filesystem::exists(root / "data"));
}

TEST_F(PlayerRecordsTest, ALiveGameIsKeptAndTheLastGameToReplayIsTheLatestWithAnyLine) {
  PlayerRecords records(Here(), err);
  std::ostream* journal = records.StartGame(true);
  ASSERT_NE(journal, nullptr);
  *journal << "starzap-journal 1\n" << std::flush;
  records.Finish();
  const std::filesystem::path kept = records.KeptGame("last");
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(Slurp(kept), "starzap-journal 1\n");
  // A later game killed before its first line reached the disk.
  Spit(data / "games" / "29991231-235959-1.journal", "");
  EXPECT_EQ(records.KeptGame("last"), kept);
  EXPECT_EQ(records.KeptGame("best"), std::filesystem::path()) << "no table yet";
}

}  // namespace
}  // namespace game

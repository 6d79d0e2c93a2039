// The wiring of a run's records on real files in a temporary home: the command line over the
// remembered switches, a change kept, nowhere to keep anything, and the kept game to replay.
#include "game/records/player_records.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "scene/form.h"
#include "store/file_io.h"
#include "store/played_games.h"
#include "store/tests/temp_home.h"

namespace game {
namespace {

class PlayerRecordsTest : public store::testing::TempHome {
 protected:
  store::Places Here() const { return {data, config}; }
  // Time enough for a disk that answers.
  static std::chrono::steady_clock::time_point Soon() {
    return std::chrono::steady_clock::now() + std::chrono::seconds(10);
  }
  std::ostringstream err;
};

TEST_F(PlayerRecordsTest, TheCommandLineWinsForTheRunAndOnlyAChangeIsWritten) {
  Spit(config / "settings.conf", "starzap-settings 1\n# mine\nmusic = off\nplanets = off\n");
  PlayerRecords records(Here(), err);
  EXPECT_EQ(records.Switches({{"music", true}}),
            (SwitchStates{{"music", true}, {"planets", false}}));
  records.SwitchesChanged({{"effects", false}});
  records.Finish(Soon());
  EXPECT_EQ(Slurp(config / "settings.conf"),
            "starzap-settings 1\n# mine\nmusic = off\nplanets = off\neffects = off\n");
  EXPECT_EQ(err.str(), "");
}

// A write that never gets its turn (a lock another game never lets go of, like a disk that
// hangs) is given up at the deadline, and said in one line.
TEST_F(PlayerRecordsTest, AWriteThatNeverGetsItsTurnIsGivenUpAtTheDeadlineAndSaidOnce) {
  Spit(config / "settings.conf", "starzap-settings 1\n");
  PlayerRecords records(Here(), err);
  const store::FileLock other_game(config / "settings.conf");
  records.SwitchesChanged({{"effects", false}});
  const auto asked = std::chrono::steady_clock::now();
  records.Finish(asked + std::chrono::milliseconds(200));
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
  EXPECT_EQ(err.str(),
            "starzap: the disk did not answer in time: the scores or settings left unfinished\n");
  EXPECT_EQ(Slurp(config / "settings.conf"), "starzap-settings 1\n");
}

// The fields of the comfort settings side by side, to compare a whole record at once.
auto Fields(const events::Comfort& c) {
  return std::tie(c.calm, c.pause_on_focus_loss, c.play_again, c.full_screen, c.window_size,
                  c.music_volume, c.effects_volume, c.key_left, c.key_right, c.key_fire);
}

std::string KnownKeys(const std::string& name) {
  for (const char* known : {"Left", "Right", "Space", "A", "D", "Left Ctrl"}) {
    if (name == known) return {};
  }
  return "is no key";
}

TEST_F(PlayerRecordsTest, TheFileFeedsTheComfortSettingsWithTheCommandLineOverIt) {
  events::Comfort every;
  every.calm = true;
  every.pause_on_focus_loss = true;
  every.full_screen = false;
  every.window_size = events::WindowSize{640, 480};
  every.music_volume = 0;
  every.effects_volume = 35;
  every.key_left = "A";
  every.key_right = "D";
  every.key_fire = "Left Ctrl";
  events::Comfort volume_only;
  volume_only.music_volume = 70;
  const std::string conf = (config / "settings.conf").string();
  const struct {
    const char* name;
    std::string file;
    std::vector<std::pair<std::string, std::string>> command_line;
    events::Comfort want;
    std::string err;
  } cases[] = {
      {"every setting from the file",
       "calm = on\npause_on_focus_loss = on\nfull_screen = off\nwindow_size = 640x480\n"
       "music_volume = 0\neffects_volume = 35\nkey_left = A\nkey_right = D\n"
       "key_fire = Left Ctrl\nmusic = off\n# mine\nfuture = 7\n",
       {},
       every,
       ""},
      {"bad values named with their lines, the defaults used",
       "calm = sometimes\nmusic_volume = 70\nwindow_size = big\neffects_volume = 101\n"
       "full_screen = 1\nkey_fire = Hyper Zap\n",
       {},
       volume_only,
       "starzap: " + conf + ": line 2: calm = sometimes: is on or off; off used\n" + "starzap: " +
           conf + ": line 4: window_size = big: is a size such as 800x600; " + "800x600 used\n" +
           "starzap: " + conf + ": line 5: effects_volume = 101: is 0 to 100; 100 used\n" +
           "starzap: " + conf + ": line 6: full_screen = 1: is on or off; on used\n" +
           "starzap: " + conf + ": line 7: key_fire = Hyper Zap: is no key; Space used\n"},
      {"the command line over the file, a bad one of its own keeping the file's",
       "music_volume = 0\ncalm = on\n",
       {{"music_volume", "70"}, {"calm", "off"}, {"calm", "loud"}},
       volume_only,
       "starzap: calm = loud: is on or off; off used\n"},
  };
  for (const auto& c : cases) {
    Spit(config / "settings.conf", "starzap-settings 1\n" + c.file);
    std::ostringstream said;
    PlayerRecords records(Here(), said);
    EXPECT_EQ(Fields(records.Comfort(c.command_line, KnownKeys)), Fields(c.want)) << c.name;
    EXPECT_EQ(said.str(), c.err) << c.name;
  }
}

// The first start leaves a template with every setting the game reads, commented out; with
// each line uncommented, the game runs exactly as with none. A file that stands is kept.
TEST_F(PlayerRecordsTest, TheFirstStartLeavesATemplateOfEverySettingAtItsDefault) {
  {
    PlayerRecords records(Here(), err);
    records.Comfort({}, KnownKeys);
    records.Finish(Soon());
  }
  const std::string conf = Slurp(config / "settings.conf");
  for (const char* key :
       {"calm", "pause_on_focus_loss", "play_again", "full_screen", "window_size", "music_volume",
        "effects_volume", "key_left", "key_right", "key_fire", "music", "effects", "planets"}) {
    EXPECT_NE(conf.find(std::string("\n# ") + key + " = "), std::string::npos) << key << conf;
  }
  std::string uncommented;
  std::istringstream lines(conf);
  for (std::string line; std::getline(lines, line);) {
    uncommented += (line.find(" = ") != std::string::npos ? line.substr(2) : line) + "\n";
  }
  Spit(config / "settings.conf", uncommented);
  PlayerRecords records(Here(), err);
  EXPECT_EQ(Fields(records.Comfort({}, KnownKeys)), Fields(events::Comfort{}));
  EXPECT_EQ(records.Switches({}),
            (SwitchStates{{"music", true}, {"effects", true}, {"planets", true}}));
  records.Finish(Soon());
  EXPECT_EQ(Slurp(config / "settings.conf"), uncommented) << "a file that stands is never touched";
  EXPECT_EQ(err.str(), "");
}

// What a person writes from the README, without the file's first line, is obeyed.
TEST_F(PlayerRecordsTest, AFileWithoutItsFirstLineIsObeyed) {
  Spit(config / "settings.conf", "key_left = A\nmusic = off\n");
  PlayerRecords records(Here(), err);
  EXPECT_EQ(records.Comfort({}, KnownKeys).key_left, "A");
  EXPECT_EQ(records.Switches({}), (SwitchStates{{"music", false}}));
  records.Finish(Soon());
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(records.Notices().TakeUnshown().empty());
}

TEST_F(PlayerRecordsTest, ASwitchThatIsNotOnOrOffIsNamedWithItsLineAndIgnored) {
  Spit(config / "settings.conf", "starzap-settings 1\nmusic = quiet\nplanets = off\n");
  PlayerRecords records(Here(), err);
  EXPECT_EQ(records.Switches({}), (SwitchStates{{"planets", false}}));
  EXPECT_EQ(records.Switches({}), (SwitchStates{{"planets", false}}));
  EXPECT_EQ(err.str(), "starzap: " + (config / "settings.conf").string() +
                           ": line 2: \"music\" is on or off; ignored\n");
}

TEST_F(PlayerRecordsTest, WithNowhereToKeepAnythingTheGamePlaysAsEverAndSaysSoOnce) {
  PlayerRecords records({}, err);
  EXPECT_EQ(records.StartGame(true), nullptr);
  events::VirtualClock clock;
  EXPECT_EQ(records.GameEnd(clock, false), nullptr) << "the box keeps its one line";
  EXPECT_TRUE(records.Switches({}).empty());
  records.SwitchesChanged({{"music", false}});
  EXPECT_TRUE(records.Scores().empty());
  records.Finish(Soon());
  EXPECT_EQ(err.str(),
            "starzap: no HOME and no XDG_DATA_HOME or XDG_CONFIG_HOME: nothing is kept\n");
  EXPECT_FALSE(std::filesystem::exists(root / "data"));
}

TEST_F(PlayerRecordsTest, ALiveGameIsKeptAndTheLastGameToReplayIsTheLastPlayedWithAnyLine) {
  PlayerRecords records(Here(), err);
  std::ostream* journal = records.StartGame(true);
  ASSERT_NE(journal, nullptr);
  *journal << "starzap-journal 1\n" << std::flush;
  records.Finish(Soon());
  const std::filesystem::path kept = records.KeptGame("last");
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(Slurp(kept), "starzap-journal 1\n");
  // A later game killed before its first line reached the disk.
  Spit(data / "games" / "29991231-235959-1.journal", "");
  store::Notices notices(err);
  store::PlayedGames(data, notices).Change([](auto& names) {
    names.push_back("29991231-235959-1.journal");
  });
  EXPECT_EQ(records.KeptGame("last"), kept);
  // Files the game did not make, whatever their names or dates.
  Spit(data / "games" / "my_best.journal", "starzap-journal 1\n");
  Spit(data / "games" / "29991231-235959-2.journal", "starzap-journal 1\n");
  EXPECT_EQ(records.KeptGame("last"), kept);
  EXPECT_EQ(records.KeptGame("best"), std::filesystem::path()) << "no table yet";
}

// Another game in the same run: its own journal, the last one closed whole; the switches as
// the first game left them, as a new start would read them.
TEST_F(PlayerRecordsTest, ASecondGameInTheRunHasItsOwnJournalAndTheSwitchesAsLeft) {
  Spit(config / "settings.conf", "starzap-settings 1\nmusic = off\n");
  PlayerRecords records(Here(), err);
  EXPECT_EQ(records.Switches({}), (SwitchStates{{"music", false}}));
  std::ostream* first = records.StartGame(true);
  ASSERT_NE(first, nullptr);
  *first << "first game\n";
  records.SwitchesChanged({{"music", true}, {"planets", false}});
  // A journal is named by its start's second, and a game lasts seconds.
  const std::time_t started = std::time(nullptr);
  while (std::time(nullptr) == started) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ostream* second = records.StartGame(true);
  ASSERT_NE(second, nullptr);
  *second << "second game\n";
  EXPECT_EQ(records.Switches({{"effects", false}}),
            (SwitchStates{{"music", true}, {"planets", false}, {"effects", false}}));
  records.Finish(Soon());
  std::vector<std::string> journals;
  for (const auto& entry : std::filesystem::directory_iterator(data / "games")) {
    journals.push_back(Slurp(entry.path()));
  }
  std::ranges::sort(journals);
  EXPECT_EQ(journals, (std::vector<std::string>{"first game\n", "second game\n"}));
  EXPECT_EQ(Slurp(records.KeptGame("last")), "second game\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(PlayerRecordsTest, TheFirstBoxEverSaysHowToPlayAgainUntilItIsOn) {
  for (const bool play_again : {false, true}) {
    std::filesystem::remove_all(data);
    PlayerRecords records(Here(), err);
    records.StartGame(false);
    events::VirtualClock clock;
    events::GameEnd* end = records.GameEnd(clock, play_again);
    ASSERT_NE(end, nullptr);
    const scene::Form form;
    // The table is read on the store's thread; the box waits for none.
    records.Finish(Soon());
    const std::string lines = end->GameOver(form);
    const std::string hint =
        "\nSet play_again = on in ~/config/starzap/settings.conf to play again from here.";
    EXPECT_EQ(lines.ends_with(hint), !play_again) << lines;
  }
}

}  // namespace
}  // namespace game

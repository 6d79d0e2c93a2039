// The command line: known options set their field, anything else is refused by name.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Each test hands ParseCommandLine the words of a command line, without the program's name, and
// compares the CommandLine it returns. A refusal comes back as text in `error`, which stays empty
// when every word was accepted, so tests of good input check that field along with the values.
// Where many inputs share one rule, a table of cases runs through a single loop, and most loops
// stream the case into the failure message to show which row broke. The last test turns to the
// text of Usage().
TEST(CommandLine, KnownOptionsAreTaken) {
  EXPECT_FALSE(ParseCommandLine({}).help);
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"-h"}).help);
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  EXPECT_TRUE(ParseCommandLine({}).error.empty());
  EXPECT_EQ(ParseCommandLine({"--record", "run.txt"}).record, "run.txt");
  // Headless is accepted only beside a replay, so the two are parsed together here and `error`
  // must stay empty.
  const CommandLine replay = ParseCommandLine({"--replay", "run.txt", "--headless"});
  EXPECT_EQ(replay.replay, "run.txt");
  EXPECT_TRUE(replay.headless);
  EXPECT_TRUE(replay.error.empty());
}

TEST(CommandLine, JournalOptionsRefuseWhatCannotWork) {
  // The first two rows keep two failures apart: an option that ends the line has no value at all,
  // while an empty word after it is a value, but no file name. The other rows are options that
  // parse well alone and are refused for their combination.
  const struct {
    std::vector<std::string> words;
    const char* error;
  } cases[] = {
      {{"--record"}, "option '--record' needs a value"},
      {{"--replay", ""}, "option '--replay': the file name is empty"},
      {{"--headless"}, "--headless needs --replay, --replay-best or --replay-last"},
      {{"--record", "a", "--replay", "b"}, "--record and --replay cannot go together"},
      {{"--record", "a", "--replay-last"}, "--record and --replay cannot go together"},
      {{"--replay", "a", "--replay-best"}, "--replay and --replay-best cannot go together"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.words).error, c.error) << c.error;
}

TEST(CommandLine, KeptGamesScoresAndSwitchesForOneRun) {
  EXPECT_TRUE(ParseCommandLine({"--scores"}).scores);
  // A kept game counts as a replay for --headless. It is held as a word in `replay_kept`, apart
  // from the file name in `replay`.
  const CommandLine best = ParseCommandLine({"--replay-best", "--headless"});
  EXPECT_EQ(best.error, "");
  EXPECT_EQ(best.replay_kept, "best");
  EXPECT_EQ(ParseCommandLine({"--replay-last"}).replay_kept, "last");
  // "music" is given twice, off and then on. The map holds one entry a name and the later value
  // wins, so true is expected.
  const CommandLine switches =
      ParseCommandLine({"--music", "off", "--planets", "on", "--music", "on", "--effects", "off"});
  EXPECT_EQ(switches.switches,
            (std::map<std::string, bool>{{"music", true}, {"planets", true}, {"effects", false}}));
  EXPECT_EQ(ParseCommandLine({"--music", "loud"}).error,
            "option '--music': 'loud' is neither on nor off");
  EXPECT_EQ(ParseCommandLine({"--planets"}).error, "option '--planets' needs a value");
}

TEST(CommandLine, AnythingUnknownIsRefusedByName) {
  // Only whole names: getopt_long alone would take a start of one ("--hel", "--re") for it.
  for (const char* word : {"-x", "--helpme", "game", "", "--HELP", "--hel", "--re", "--"}) {
    // The valid --help in front shows that a good option does not hide a bad word after it. Even
    // "--", by custom the end of the options, is refused like the rest.
    const CommandLine line = ParseCommandLine({"--help", word});
    EXPECT_EQ(line.error, std::string("unknown option '") + word + "'") << word;
  }
}

TEST(CommandLine, ScreenOptionsTakeTheirValues) {
  // Display is a plain number, so no option and "--display 0" both give 0. Scale and window are
  // optional, so one not asked for stays distinct from any value.
  const struct {
    std::vector<std::string> words;
    int display;
    std::optional<double> scale;
    std::optional<events::WindowSize> window;
  } cases[] = {
      {{}, 0, std::nullopt, std::nullopt},
      {{"--display", "1"}, 1, std::nullopt, std::nullopt},
      {{"--display", "0"}, 0, std::nullopt, std::nullopt},
      {{"--scale", "1"}, 0, 1.0, std::nullopt},
      {{"--scale", "1.5"}, 0, 1.5, std::nullopt},
      {{"--scale", "4"}, 0, 4.0, std::nullopt},
      {{"--window", "800x600"}, 0, std::nullopt, events::WindowSize{800, 600}},
      {{"--window", "1x16384"}, 0, std::nullopt, events::WindowSize{1, 16384}},
      {{"--window", "1024x768", "--scale", "2", "--display", "2"},
       2,
       2.0,
       events::WindowSize{1024, 768}},
      {{"--scale", "3", "--scale", "2"}, 0, 2.0, std::nullopt},  // the last one counts
      {{"--display=1"}, 1, std::nullopt, std::nullopt},
      {{"--scale=2"}, 0, 2.0, std::nullopt},
      {{"--window=800x600", "--scale", "1.5", "--display=3"}, 3, 1.5, events::WindowSize{800, 600}},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.words);
    // A vector has no stream output of its own; gtest's printer makes it text for the messages
    // below.
    const std::string words = ::testing::PrintToString(c.words);
    EXPECT_EQ(line.error, "") << words;
    EXPECT_EQ(line.display, c.display) << words;
    // Exact comparison of doubles holds here because 1, 1.5, 2 and 4 have exact binary forms.
    EXPECT_EQ(line.scale, c.scale) << words;
    EXPECT_EQ(line.window, c.window) << words;
  }
}

TEST(CommandLine, BadScreenValuesAreRefusedWithTheValue) {
  // Several rows sit just past a limit: 0.99 and 4.01 around the scale's 1 to 4, 16385 after the
  // 16384 accepted above. "nan" compares false with both limits, so a check for "below 1 or above
  // 4" would let it in. 99999999999 does not fit 32 bits and must be refused, not wrapped to a
  // smaller width.
  const struct {
    const char* option;
    const char* value;
    const char* why;
  } cases[] = {
      {"--display", "-1", "is no display number (0, 1, ...)"},
      {"--display", "one", "is no display number (0, 1, ...)"},
      {"--display", "1.5", "is no display number (0, 1, ...)"},
      {"--display", "", "is no display number (0, 1, ...)"},
      {"--scale", "0.99", "is no scale from 1 to 4"},
      {"--scale", "4.01", "is no scale from 1 to 4"},
      {"--scale", "0", "is no scale from 1 to 4"},
      {"--scale", "-2", "is no scale from 1 to 4"},
      {"--scale", "nan", "is no scale from 1 to 4"},
      {"--scale", "2x", "is no scale from 1 to 4"},
      {"--scale", "200%", "is no scale from 1 to 4"},
      {"--window", "800", "is no window size such as 800x600"},
      {"--window", "800x", "is no window size such as 800x600"},
      {"--window", "x600", "is no window size such as 800x600"},
      {"--window", "0x600", "is no window size such as 800x600"},
      {"--window", "800x-600", "is no window size such as 800x600"},
      {"--window", "800X600", "is no window size such as 800x600"},
      {"--window", "800x600x24", "is no window size such as 800x600"},
      {"--window", "16385x600", "is no window size such as 800x600"},
      {"--window", "99999999999x600", "is no window size such as 800x600"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine({c.option, c.value});
    // The row "--window", "800x" expects: option '--window': '800x' is no window size such as
    // 800x600.
    EXPECT_EQ(line.error, std::string("option '") + c.option + "': '" + c.value + "' " + c.why);
  }
  EXPECT_EQ(ParseCommandLine({"--window"}).error, "option '--window' needs a value");
}

TEST(CommandLine, AValueAfterAnEqualsSignIsTakenAndCheckedAsTheNextWordIs) {
  // Only the first equals sign divides the word, so the record name keeps its own: "run=1.txt".
  // The space in "Left Ctrl" survives, as the words arrive already split.
  const CommandLine line =
      ParseCommandLine({"--record=run=1.txt", "--music=off", "--key-left=Left Ctrl"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.record, "run=1.txt");
  EXPECT_EQ(line.switches, (std::map<std::string, bool>{{"music", false}}));
  EXPECT_EQ(line.settings,
            (std::vector<std::pair<std::string, std::string>>{{"key_left", "Left Ctrl"}}));
  // A known option is named without its value, as in '--scale', but an unknown one is quoted
  // whole, '--sca=2'. "--record=" has a value, the empty one, so its error differs from that of a
  // bare "--record".
  const struct {
    std::vector<std::string> words;
    const char* error;
  } refused[] = {
      {{"--scale=9"}, "option '--scale': '9' is no scale from 1 to 4"},
      {{"--record="}, "option '--record': the file name is empty"},
      {{"--display="}, "option '--display': '' is no display number (0, 1, ...)"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--sca=2"}, "unknown option '--sca=2'"},
  };
  for (const auto& c : refused) EXPECT_EQ(ParseCommandLine(c.words).error, c.error) << c.error;
}

TEST(CommandLine, ComfortOptionsAreSettingsForOneRun) {
  const CommandLine line = ParseCommandLine(
      {"--calm", "--music-volume", "40", "--key-left", "Left Ctrl", "--pause-on-focus-loss",
       "--effects-volume", "x", "--key-right", "D", "--key-fire", "W", "--play-again"});
  EXPECT_EQ(line.error, "");
  // The pairs are compared in order, so settings must stay as given on the line. Dashes inside a
  // name become underscores, and an option without a value, such as --calm, is stored as "on".
  const std::vector<std::pair<std::string, std::string>> settings{{"calm", "on"},
                                                                  {"music_volume", "40"},
                                                                  {"key_left", "Left Ctrl"},
                                                                  {"pause_on_focus_loss", "on"},
                                                                  {"effects_volume", "x"},
                                                                  {"key_right", "D"},
                                                                  {"key_fire", "W"},
                                                                  {"play_again", "on"}};
  // Values are checked with the settings file's, where the keys' names are known.
  EXPECT_EQ(line.settings, settings);
  // A missing value is still refused at parsing, unlike the "x" given as a volume above.
  EXPECT_EQ(ParseCommandLine({"--key-fire"}).error, "option '--key-fire' needs a value");
}

TEST(CommandLine, UsageListsEveryOption) {
  const std::string usage = Usage();
  // The value's placeholder is part of the text sought, so renaming the N of "--display N" in the
  // usage fails here too.
  for (const char* option : {"--help", "--version", "--display N", "--scale F", "--window WxH",
                             "--calm", "--music-volume N", "--key-fire KEY"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace app

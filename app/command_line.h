// The program's command line: what was asked for, or why it was refused. Parsed before any
// window opens, so a wrong word costs nothing but the usage text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/comfort.h"

namespace app {

struct CommandLine {
  bool help = false;
  bool version = false;
  // The display to play on, as the platform numbers them; 0 is the primary.
  int display = 0;
  // How many times larger than on a 96-dpi screen to draw; unset: as the desktop says.
  std::optional<double> scale;
  // A normal window of this size instead of one filling the display.
  std::optional<events::WindowSize> window;
  // Write the run's journal to this file.
  std::string record;
  // Play this journal instead of the player's input; headless: with no window and no sound.
  std::string replay;
  bool headless = false;
  // Print the best games and exit.
  bool scores = false;
  // Play a kept game instead: "best" (the best game's) or "last" (the latest).
  std::string replay_kept;
  // Menu switch settings set for this run only, by key: on or off.
  std::map<std::string, bool> switches;
  // Comfort settings for this run, as `key = value` pairs in the order given; they count
  // after the settings file's.
  std::vector<std::pair<std::string, std::string>> settings;
  // Set when the words could not be understood; says which word and why.
  std::string error;
};

// The words after the program's name. Long options take their value as the next word or after
// '=' (--scale 2, --scale=2), and only by their whole name. Not for two threads at once: getopt
// keeps its place in globals.
CommandLine ParseCommandLine(const std::vector<std::string>& words);
std::vector<std::string> CommandLineWords(int argc, const char* const* argv);

// The usage text, one option a line, for --help and for errors.
std::string Usage();

}  // namespace app

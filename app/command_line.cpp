// Parsing of the command line: a table of options, one row each, read by getopt_long.
#include "app/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <functional>

#include "game/records/setting_defaults.h"

namespace app {
namespace {

struct Option {
  const char* name;
  const char* short_name;  // empty: none
  const char* value_name;  // empty: the option takes no value
  const char* help;
  // Takes the option's value (empty for one that has none); gives an error text, or empty.
  std::function<std::string(CommandLine&, const std::string&)> apply;
};

// The whole word as a number of type T, or nothing.
template <typename T>
std::optional<T> NumberIn(std::string_view word) {
  T value{};
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

constexpr double kMinScale = 1, kMaxScale = 4;

std::string TakeDisplay(CommandLine& c, const std::string& value) {
  const std::optional<int> display = NumberIn<int>(value);
  if (!display || *display < 0) return "'" + value + "' is no display number (0, 1, ...)";
  c.display = *display;
  return {};
}

std::string TakeScale(CommandLine& c, const std::string& value) {
  const std::optional<double> scale = NumberIn<double>(value);
  if (!scale || !(*scale >= kMinScale && *scale <= kMaxScale)) {
    return "'" + value + "' is no scale from 1 to 4";
  }
  c.scale = *scale;
  return {};
}

std::string TakeWindow(CommandLine& c, const std::string& value) {
  c.window = events::ParseWindowSize(value);
  return c.window ? std::string() : "'" + value + "' is no window size such as 800x600";
}

// An option that sets a comfort setting for this run; its value is checked with the rest.
std::function<std::string(CommandLine&, const std::string&)> Setting(const char* key,
                                                                     const char* fixed = "") {
  return [key, fixed](CommandLine& c, const std::string& value) {
    c.settings.emplace_back(key, *fixed ? std::string(fixed) : value);
    return std::string();
  };
}

std::function<std::string(CommandLine&, const std::string&)> TakeSwitch(const char* name) {
  return [name](CommandLine& c, const std::string& value) {
    if (value != "on" && value != "off") return "'" + value + "' is neither on nor off";
    c.switches[name] = value == "on";
    return std::string();
  };
}

std::function<std::string(CommandLine&, const std::string&)> TakeKept(const char* which) {
  return [which](CommandLine& c, const std::string&) {
    c.replay_kept = which;
    return std::string();
  };
}

const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--help", "-h", "", "print this help and exit",
       [](CommandLine& c, const std::string&) {
         c.help = true;
         return std::string();
       }},
      {"--version", "", "", "print the version and exit",
       [](CommandLine& c, const std::string&) {
         c.version = true;
         return std::string();
       }},
      {"--display", "", "N", "play on display N (default 0, the primary)", TakeDisplay},
      {"--scale", "", "F", "draw F times the 96-dpi size, 1 to 4 (default Xft.dpi/96)", TakeScale},
      {"--window", "", "WxH", "play in a resizable WxH window with a title bar", TakeWindow},
      {"--record", "", "FILE", "write what the game is handed, with its times, to FILE",
       [](CommandLine& c, const std::string& file) {
         c.record = file;
         return file.empty() ? std::string("the file name is empty") : std::string();
       }},
      {"--replay", "", "FILE", "play the journal FILE instead of the keyboard and mouse",
       [](CommandLine& c, const std::string& file) {
         c.replay = file;
         return file.empty() ? std::string("the file name is empty") : std::string();
       }},
      {"--replay-best", "", "", "play the kept game of the best score", TakeKept("best")},
      {"--replay-last", "", "", "play the last kept game", TakeKept("last")},
      {"--scores", "", "", "print the best games (field size, local date...) and exit",
       [](CommandLine& c, const std::string&) {
         c.scores = true;
         return std::string();
       }},
      {"--music", "", "on|off", "start with the music on or off, this run only",
       TakeSwitch("music")},
      {"--effects", "", "on|off", "start with the effects on or off, this run only",
       TakeSwitch("effects")},
      {"--planets", "", "on|off", "start with the planets on or off, this run only",
       TakeSwitch("planets")},
      {"--headless", "", "", "with a replay: no window, no sound, as fast as it goes",
       [](CommandLine& c, const std::string&) {
         c.headless = true;
         return std::string();
       }},
      {"--calm", "", "", "the frame changes colour at most 3 times a second (default: fast)",
       Setting("calm", "on")},
      {"--pause-on-focus-loss", "", "", "pause when the window loses the keyboard (default: no)",
       Setting("pause_on_focus_loss", "on")},
      {"--play-again", "", "", "OK on the game-over box starts a new game (default: it ends)",
       Setting("play_again", "on")},
      {"--music-volume", "", "N", "music at N percent, 0 to 100 (default 100)",
       Setting("music_volume")},
      {"--effects-volume", "", "N", "effects at N percent, 0 to 100 (default 100)",
       Setting("effects_volume")},
      {"--key-left", "", "KEY", "KEY (SDL's name, e.g. A) moves left (default Left)",
       Setting("key_left")},
      {"--key-right", "", "KEY", "KEY moves right (default Right)", Setting("key_right")},
      {"--key-fire", "", "KEY", "KEY fires (default Space)", Setting("key_fire")},
  };
  return options;
}

// getopt_long's value for a long option: past every character a short option can be.
constexpr int kLongOptionBase = 256;

// What was asked of the options, after the table's own checks.
std::string Conflicts(const CommandLine& line) {
  if (!line.replay.empty() && !line.replay_kept.empty()) {
    return "--replay and --replay-" + line.replay_kept + " cannot go together";
  }
  if (line.headless && line.replay.empty() && line.replay_kept.empty()) {
    return "--headless needs --replay, --replay-best or --replay-last";
  }
  if (!line.record.empty() && !(line.replay.empty() && line.replay_kept.empty())) {
    return "--record and --replay cannot go together";
  }
  return {};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  const std::vector<Option>& options = Options();
  std::vector<option> long_options;
  // '+': stop at the first word that is no option, which is refused; ':': a missing value is
  // told apart from an unknown option.
  std::string short_options = "+:";
  for (std::size_t i = 0; i < options.size(); ++i) {
    const bool takes_value = *options[i].value_name;
    long_options.push_back({options[i].name + 2, takes_value ? required_argument : no_argument,
                            nullptr, kLongOptionBase + static_cast<int>(i)});
    if (*options[i].short_name) short_options += options[i].short_name[1];
  }
  long_options.push_back({});
  // getopt_long takes argv as it comes to main: the program's name, then the words.
  std::vector<std::string> args{"starzap"};
  args.insert(args.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(args.size());

  CommandLine line;
  optind = 0;  // starts afresh
  opterr = 0;  // the errors are ours to word
  for (;;) {
    const int at = std::max(optind, 1);  // the word this option is read from
    const int found =
        getopt_long(argc, argv.data(), short_options.c_str(), long_options.data(), nullptr);
    if (found == -1) {
      // "--" ends getopt's options; the game has no use for it.
      if (optind == at + 1 && args[at] == "--") optind = at;
      break;
    }
    const std::string word = args[at].substr(0, args[at].find('='));
    if (found == ':') {
      line.error = "option '" + word + "' needs a value";
      return line;
    }
    if (found == '?') {
      line.error = optopt >= kLongOptionBase ? "option '" + word + "' takes no value"
                                             : "unknown option '" + args[at] + "'";
      return line;
    }
    const Option* option = nullptr;
    if (found >= kLongOptionBase) {
      option = &options[found - kLongOptionBase];
      // getopt_long would take an unambiguous start of a name for the whole of it.
      if (word != option->name) {
        line.error = "unknown option '" + args[at] + "'";
        return line;
      }
    } else {
      option = &*std::ranges::find_if(
          options, [&](const Option& o) { return *o.short_name && o.short_name[1] == found; });
    }
    const std::string error = option->apply(line, optarg ? optarg : "");
    if (!error.empty()) {
      line.error = "option '" + word + "': " + error;
      return line;
    }
  }
  if (optind < argc) {
    line.error = "unknown option '" + args[optind] + "'";
    return line;
  }
  line.error = Conflicts(line);
  return line;
}

std::vector<std::string> CommandLineWords(int argc, const char* const* argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  return words;
}

std::string Usage() {
  std::string text = "Usage: starzap [OPTION]...\nA space shooter: arrows steer, Space fires.\n\n";
  for (const Option& option : Options()) {
    std::string name = *option.short_name ? std::string(option.short_name) + ", " : "    ";
    name += option.name;
    if (*option.value_name) name += std::string(" ") + option.value_name;
    name.resize(std::max<std::size_t>(name.size() + 2, 28), ' ');
    text += "  " + name + option.help + "\n";
  }
  text +=
      "\nP or Pause pauses, F11 or Alt+Enter switches full screen, Escape (or a pad's\n"
      "Back) quits; Escape, Enter or Space closes a message box. F12 saves a screenshot\n"
      "in the pictures folder, under Starzap/. A replay in the window says so; there\n"
      "P pauses, 1, 2, 4 and 8 play it that many times as fast, and Escape ends it.\n";
  text +=
      "Settings are key = value lines of $XDG_CONFIG_HOME/starzap/settings.conf\n"
      "(~/.config/starzap/), which the first start writes with each one commented out;\n"
      "a line such as key_left = a on its own will do. What the game says of its files\n"
      "shows at the window's top right too. The settings and their defaults:\n";
  std::string line;
  for (const std::string& setting : game::SettingDefaults()) {
    if (line.size() + setting.size() > 76) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "  " : ", ") + setting;
  }
  text += line + "\n";
  return text;
}

}  // namespace app

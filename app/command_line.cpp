// Parsing of the command line: a table of options, one row each, read by getopt_long.
#include "app/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <functional>

#include "events/settings.h"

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
  if (c.window) return {};
  return "'" + value + "' is no window size such as " +
         events::WindowSizeText(events::Comfort{}.window_size);
}

// A setting's option for this run. A menu switch's value is checked here; any other's with
// the settings file's, where the keys' names are known.
Option SettingOption(const events::Setting& setting) {
  const std::string key = setting.key;
  std::function<std::string(CommandLine&, const std::string&)> apply;
  if (events::IsMenuSwitch(setting)) {
    apply = [key](CommandLine& c, const std::string& value) {
      const std::optional<bool> on = events::ParseOnOff(value);
      if (!on) return "'" + value + "' is neither on nor off";
      c.switches[key] = *on;
      return std::string();
    };
  } else if (!*setting.value_name) {
    apply = [key](CommandLine& c, const std::string&) {
      c.settings.emplace_back(key, events::OnOffText(true));
      return std::string();
    };
  } else {
    apply = [key](CommandLine& c, const std::string& value) {
      c.settings.emplace_back(key, value);
      return std::string();
    };
  }
  return {setting.option, "", setting.value_name, setting.help, apply};
}

std::function<std::string(CommandLine&, const std::string&)> TakeKept(const char* which) {
  return [which](CommandLine& c, const std::string&) {
    c.replay_kept = which;
    return std::string();
  };
}

// The options that are no setting.
std::vector<Option> OwnOptions() {
  return {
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
      {"--headless", "", "", "with a replay: no window, no sound, as fast as it goes",
       [](CommandLine& c, const std::string&) {
         c.headless = true;
         return std::string();
       }},
  };
}

// The program's own options, then every setting's that has one.
const std::vector<Option>& Options() {
  static const std::vector<Option> options = [] {
    std::vector<Option> options = OwnOptions();
    for (const events::Setting& setting : events::Settings()) {
      if (*setting.option) options.push_back(SettingOption(setting));
    }
    return options;
  }();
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

namespace {

// "  NAME" padded to the column of the help, then the help.
std::string HelpLine(std::string name, const std::string& help) {
  name.resize(std::max<std::size_t>(name.size() + 2, 28), ' ');
  return "  " + name + help + "\n";
}

}  // namespace

std::string Usage() {
  std::string text = "Usage: starzap [OPTION]...\nA space shooter: arrows steer, Space fires.\n\n";
  for (const Option& option : Options()) {
    std::string name = *option.short_name ? std::string(option.short_name) + ", " : "    ";
    name += option.name;
    if (*option.value_name) name += std::string(" ") + option.value_name;
    text += HelpLine(name, option.help);
  }
  text +=
      "\nP or Pause pauses, F11 or Alt+Enter switches full screen, Escape (or a pad's\n"
      "Back) quits; Escape, Enter or Space closes a message box. F12 saves a screenshot\n"
      "in the pictures folder, under Starzap/. A replay in the window says so; there\n"
      "P pauses, 1, 2, 4 and 8 play it that many times as fast, and Escape ends it.\n";
  text +=
      "Settings are key = value lines of $XDG_CONFIG_HOME/starzap/settings.conf\n"
      "(~/.config/starzap/), which the first start writes with each one commented out;\n"
      "a line such as " +
      events::KeyOf(&events::Comfort::calm) + " = " + events::OnOffText(true) +
      " will do on its own. What the game says of its files\n"
      "shows at the window's top right too. The settings and their defaults (kept: the\n"
      "game writes the player's change back):\n";
  for (const events::Setting& setting : events::Settings()) {
    std::string does = setting.help;
    if (*setting.option) {
      does = std::string(setting.option) + (*setting.value_name ? " " : "") + setting.value_name +
             " for one run";
    }
    if (setting.written_back) does += "; kept";
    text += HelpLine(std::string(setting.key) + " = " + events::DefaultValue(setting), does);
  }
  return text;
}

}  // namespace app

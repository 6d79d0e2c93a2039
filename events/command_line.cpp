// Parsing of the command line: a table of options, one row each.
#include "events/command_line.h"

#include <algorithm>
#include <functional>

namespace events {
namespace {

// Turns the program's words into a CommandLine through one table of options. ParseCommandLine
// looks each word up with Find, takes the next word as the value if the row wants one, and runs
// the row's apply to set the fields; the first fault goes into error and ends the parse. Usage
// prints the same table, so a new row is both parsed and documented.
struct Option {
  const char* name;
  const char* short_name;  // empty: none
  const char* value_name;  // empty: the option takes no value
  const char* help;
  // Takes the option's value (empty for one that has none); gives an error text, or empty.
  std::function<std::string(CommandLine&, const std::string&)> apply;
};

// Built on the first call and kept for the program's life, since Find hands out pointers into it.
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
  };
  return options;
}

const Option* Find(const std::string& word) {
  for (const Option& option : Options()) {
    // An empty short name is skipped; otherwise an empty word would match --version, which has
    // none.
    if (word == option.name || (*option.short_name && word == option.short_name)) return &option;
  }
  return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const Option* option = Find(word);
    if (!option) {
      line.error = "unknown option '" + word + "'";
      // Options applied before the fault stay set: "--help x" returns with both help and error
      // filled.
      return line;
    }
    std::string value;
    if (*option->value_name) {
      if (i + 1 == words.size()) {
        line.error = "option '" + word + "' needs a value";
        return line;
      }
      // The value is stepped over here, so it is never looked up as an option itself.
      value = words[++i];
    }
    const std::string error = option->apply(line, value);
    if (!error.empty()) {
      line.error = "option '" + word + "': " + error;
      return line;
    }
  }
  return line;
}

std::vector<std::string> CommandLineWords(int argc, const char* const* argv) {
  std::vector<std::string> words;
  // Starts at 1 to leave out the program's own name.
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  return words;
}

std::string Usage() {
  std::string text = "Usage: starzap [OPTION]...\nA space shooter: arrows steer, Space fires.\n\n";
  for (const Option& option : Options()) {
    std::string name = *option.short_name ? std::string(option.short_name) + ", " : "    ";
    name += option.name;
    if (*option.value_name) name += std::string(" ") + option.value_name;
    // Pads the name to 22 characters so the help texts line up: "-h, --help" has 10 and gets 12
    // blanks. A name longer than 20 still gets two.
    name.resize(std::max<std::size_t>(name.size() + 2, 22), ' ');
    text += "  " + name + option.help + "\n";
  }
  return text;
}

}  // namespace events

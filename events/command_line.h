// The program's command line: what was asked for, or why it was refused. Parsed before any
// window opens, so a wrong word costs nothing but the usage text.
#pragma once

#include <string>
#include <vector>

namespace events {

struct CommandLine {
  bool help = false;
  bool version = false;
  // Set when the words could not be understood; says which word and why.
  std::string error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& words);
std::vector<std::string> CommandLineWords(int argc, const char* const* argv);

// The usage text, one option a line, for --help and for errors.
std::string Usage();

}  // namespace events

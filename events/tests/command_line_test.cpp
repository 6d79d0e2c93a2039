// The command line: known options set their field, anything else is refused by name.
#include "events/command_line.h"

#include <gtest/gtest.h>

namespace events {
namespace {

// Parses short argument lists and checks the resulting flags, the error text and the usage text.
TEST(CommandLine, KnownOptionsAreTaken) {
  EXPECT_FALSE(ParseCommandLine({}).help);
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"-h"}).help);
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  EXPECT_TRUE(ParseCommandLine({}).error.empty());
}

TEST(CommandLine, AnythingUnknownIsRefusedByName) {
  // Each word follows a valid option, so the error has to appear even after a good start. The
  // empty word and the capitals show that matching is exact.
  for (const char* word : {"-x", "--helpme", "game", "", "--HELP"}) {
    const CommandLine line = ParseCommandLine({"--help", word});
    EXPECT_EQ(line.error, std::string("unknown option '") + word + "'") << word;
  }
}

TEST(CommandLine, UsageListsEveryOption) {
  const std::string usage = Usage();
  EXPECT_NE(usage.find("--help"), std::string::npos);
  EXPECT_NE(usage.find("--version"), std::string::npos);
}

}  // namespace
}  // namespace events

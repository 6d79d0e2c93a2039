// Every setting's row is in --help, in docs/settings.md and in the manual page, with its
// default and its option, and the README's table names it: the documents cannot drift from the
// table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "events/settings.h"

namespace app {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(STARZAP_SOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool AnyLine(const std::vector<std::string>& lines, auto&& holds) {
  for (const std::string& line : lines) {
    if (holds(line)) return true;
  }
  return false;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// As troff writes it: a hyphen is "\-".
std::string Troff(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
  return escaped;
}

TEST(SettingsDocuments, EveryRowIsInTheHelp) {
  const std::vector<std::string> help = LinesOf(Usage());
  for (const events::Setting& s : events::Settings()) {
    const std::string entry = std::string(s.key) + " = " + events::DefaultValue(s);
    EXPECT_TRUE(AnyLine(help, [&](const std::string& l) { return l.starts_with("  " + entry); }))
        << entry;
    if (!*s.option) continue;
    const std::string option = std::string(s.option) + (*s.value_name ? " " : "") + s.value_name;
    EXPECT_TRUE(AnyLine(help, [&](const std::string& l) {
      return l.starts_with("      " + option + " ") && Has(l, s.help);
    })) << option;
  }
}

// One table line a setting: its key, its default and its option, each as code, and whether
// the game keeps it.
TEST(SettingsDocuments, EveryRowIsInTheSettingsDocument) {
  const std::vector<std::string> document = LinesOf(SourceFile("docs/settings.md"));
  ASSERT_FALSE(document.empty());
  for (const events::Setting& s : events::Settings()) {
    const std::string key = std::string("| `") + s.key + "` |";
    const std::string value = "`" + events::DefaultValue(s) + "`";
    const std::string option = *s.option ? std::string("`") + s.option : std::string();
    const std::string kept = s.written_back ? "| yes |" : "| no |";
    EXPECT_TRUE(AnyLine(document, [&](const std::string& l) {
      return l.starts_with(key) && Has(l, value) && Has(l, option) && Has(l, kept);
    })) << key;
  }
}

// The SETTINGS section has ".B key = default" for each; the option is among the OPTIONS.
TEST(SettingsDocuments, EveryRowIsInTheManualPage) {
  const std::string page = SourceFile("packaging/starzap.6.in");
  const std::vector<std::string> lines = LinesOf(page);
  ASSERT_FALSE(lines.empty());
  for (const events::Setting& s : events::Settings()) {
    const std::string entry = std::string(".B ") + s.key + " = " + events::DefaultValue(s);
    EXPECT_TRUE(AnyLine(lines, [&](const std::string& l) { return l == entry; })) << entry;
    if (*s.option) {
      EXPECT_TRUE(Has(page, Troff(s.option))) << s.option;
    }
  }
}

// The README's short table, which groups like settings in a line, names every key.
TEST(SettingsDocuments, EveryRowIsInTheReadmeTable) {
  const std::vector<std::string> readme = LinesOf(SourceFile("README.md"));
  ASSERT_FALSE(readme.empty());
  for (const events::Setting& s : events::Settings()) {
    const std::string key = std::string("`") + s.key + "`";
    EXPECT_TRUE(AnyLine(readme, [&](const std::string& l) {
      return l.starts_with("| ") && Has(l, key);
    })) << key;
  }
}

}  // namespace
}  // namespace app

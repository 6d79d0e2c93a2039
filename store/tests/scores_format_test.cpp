// The scores file's text: what it writes reads back the same, and every kind of damage is
// refused with the line it is on.
#include "store/scores_format.h"

#include <gtest/gtest.h>

#include "store/tests/entries.h"

namespace store {
namespace {

using testing::Entry;

TEST(ScoresFormat, WrittenTablesReadBackTheSame) {
  std::vector<ScoreEntry> table = {Entry(230, "20261213-213904-4242.journal"), Entry(0),
                                   Entry(-26)};
  table[0].rank = "Not so Newbie anymore...";
  table[2].rank = "DOOD THIS IS MAD! TAKE A SCREENSHOT!";
  const ParsedScores parsed = ParseScores(FormatScores(table));
  EXPECT_EQ(parsed.fault, "");
  EXPECT_EQ(parsed.entries, table);
  EXPECT_EQ(ParseScores(FormatScores({})).entries.size(), 0u);
}

TEST(ScoresFormat, DamageIsRefusedWithItsLine) {
  const std::string head = std::string(kScoresHeader) + "\n";
  const std::string good = "10 1 0 1 2026-12-13T21:40:05Z 100 - n00b\n";
  struct Case {
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {"", "line 1: empty file"},
      {"starzap-scores 2\n", "line 1: not a scores file of this version"},
      {"\x89PNG\r\n\x1a\n", "line 1: not a scores file of this version"},
      {head + good + "10 1 0 1 2026-12-13T21:4", "line 3: no line break at the end"},
      {head + "10 1 0 1\n", "line 2: the line is cut short"},
      {head + "10 1 0 1 2026-12-13T21:40:05Z 100\n", "line 2: the line is cut short"},
      {head + "ten 1 0 1 2026-12-13T21:40:05Z 100 - n00b\n", "line 2: a number is expected"},
      {head + "99999999999999999999 1 0 1 2026-12-13T21:40:05Z 100 - n00b\n",
       "line 2: a number is expected"},
      {head + "-20000000000 0 2 2 2026-12-13T21:40:05Z 100 - n00b\n",
       "line 2: a number out of bounds"},
      {head + "20 1 0 1 2026-12-13T21:40:05Z 100 - n00b\n",
       "line 2: the score and the shots do not agree"},
      {head + "10 1 0 2 2026-12-13T21:40:05Z 100 - n00b\n",
       "line 2: the score and the shots do not agree"},
      {head + "10 1 0 1 2026-13-13T21:40:05Z 100 - n00b\n", "line 2: no date"},
      {head + "10 1 0 1 2026-12-13T21:40:05Z -1 - n00b\n", "line 2: the game's length"},
      {head + "10 1 0 1 2026-12-13T21:40:05Z 100 ../scores n00b\n", "line 2: not a kept game"},
      {head + "10 1 0 1 2026-12-13T21:40:05Z 100 -\n", "line 2: the line is cut short"},
      {head + "10 1 0 1 2026-12-13T21:40:05Z 100 - \n", "line 2: no rank"},
      {head + "10 1 0 1 2026-12-13T21:40:05Z 100 - n00b\x01\n", "line 2: no rank"},
      {head + std::string(1 << 20, '7') + "\n", "line 2: longer than 300 characters"},
  };
  for (const Case& c : cases) {
    const ParsedScores parsed = ParseScores(c.text);
    EXPECT_TRUE(parsed.fault.starts_with(c.fault)) << c.fault << " / got: " << parsed.fault;
    EXPECT_TRUE(parsed.entries.empty()) << c.fault;
  }
}

TEST(ScoresFormat, ATableOfMoreThanItsBoundIsRefused) {
  std::string text = std::string(kScoresHeader) + "\n";
  for (std::size_t i = 0; i <= kScoresMaxLines; ++i) text += "0 0 0 0 2026-12-13T21:40:05Z 0 - x\n";
  EXPECT_EQ(ParseScores(text).fault, "line 1002: more than 1000 games");
}

}  // namespace
}  // namespace store

// The scores file's text: what it writes reads back the same, down to the extremes a game can
// reach, a damaged line is left out with its number and the rest kept, a file that is no
// table is refused whole, and a table of the version before reads with fields unknown.
#include "store/scores_format.h"

#include <gtest/gtest.h>

#include "store/tests/entries.h"

namespace store {
namespace {

using testing::Entry;

TEST(ScoresFormat, WrittenTablesReadBackTheSame) {
  // Covers a positive, a zero and a negative score, with and without a journal.
  std::vector<ScoreEntry> table = {Entry(230, "20261213-213904-4242.journal"), Entry(0),
                                   Entry(-26)};
  // The rank comes last on its line, which is why it may hold spaces and punctuation without any
  // quoting.
  table[0].rank = "Not so Newbie anymore...";
  // An unknown field is written as "-" and must come back as an empty optional, not as a size.
  table[1].field.reset();
  table[2].rank = "DOOD THIS IS MAD! TAKE A SCREENSHOT!";
  table[2].field = FieldSize{800, 600};
  const ParsedScores parsed = ParseScores(FormatScores(table));
  EXPECT_EQ(parsed.fault, "");
  EXPECT_EQ(parsed.entries, table);
  EXPECT_EQ(ParseScores(FormatScores({})).entries.size(), 0u);
}

// Every bound a game's entry can reach, each at its edge, reads back as written.
TEST(ScoresFormat, TheExtremesAnEntryCanHoldReadBackTheSame) {
  // The journal name is 56 + 8 = 64 characters long, and the date's second of 60 is a leap second,
  // which the format must take.
  ScoreEntry most =
      Entry(kScoresMaxNumber, std::string(56, 'j') + ".journal", "9999-12-31T23:59:60Z");
  most.length_ms = kScoresMaxLengthMs;
  // 1 + 98 + 1 = 100 characters. The spaces at both ends show that reading does not trim the rank.
  most.rank = " " + std::string(98, '~') + " ";
  most.field = FieldSize{kScoresMaxFieldSide, kScoresMaxFieldSide};
  ScoreEntry least = Entry(-kScoresMaxNumber, "19700101-000000-1.journal", "1970-01-01T00:00:00Z");
  least.length_ms = 0;
  least.field = FieldSize{1, 1};
  least.rank = "x";
  ScoreEntry every_miss = Entry(0);
  // A hit counts 10 and a miss takes 1 away, so ten misses for each hit bring the score to 0. The
  // total is then 11 times the hits, which is why the bound is divided by 11: the total comes as
  // near to it as it can without passing it.
  every_miss.hits = kScoresMaxNumber / 11;
  every_miss.misses = 10 * every_miss.hits;
  every_miss.total = every_miss.hits + every_miss.misses;
  const std::vector<ScoreEntry> table = {most, every_miss, least};
  // EntryFault judges an entry before it is written and ParseScores judges the text afterwards;
  // asking both keeps their bounds in step.
  for (const ScoreEntry& e : table) EXPECT_EQ(EntryFault(e), "") << e.score;
  const ParsedScores parsed = ParseScores(FormatScores(table));
  EXPECT_EQ(parsed.fault, "");
  EXPECT_EQ(parsed.entries, table);
}

TEST(ScoresFormat, AFileThatIsNoTableIsRefusedWhole) {
  // A sound line, so that in the cases using it the header alone is to blame for the refusal.
  const std::string good = "10 1 0 1 2026-12-13T21:40:05Z 100 1024x768 - n00b\n";
  struct Case {
    std::string text;
    const char* fault;
  };
  // The header must match exactly, so a "\r" before its line break spoils it. The last case is the
  // right header without a line break, which is refused as cut short.
  const Case cases[] = {
      {"", "line 1: empty file"},
      {"starzap-scores 3\n" + good, "line 1: not a scores file of this version"},
      {"starzap-scores 0\n" + good, "line 1: not a scores file of this version"},
      {"\x89PNG\r\n\x1a\n", "line 1: not a scores file of this version"},
      {std::string(kScoresHeader) + "\r\n" + good, "line 1: not a scores file of this version"},
      {kScoresHeader, "line 1: no line break at the end"},
  };
  for (const Case& c : cases) {
    const ParsedScores parsed = ParseScores(c.text);
    // The expected faults are only the beginnings of the messages, so wording after them may
    // change freely.
    EXPECT_TRUE(parsed.fault.starts_with(c.fault)) << c.fault << " / got: " << parsed.fault;
    EXPECT_TRUE(parsed.entries.empty()) << c.fault;
    // A refused file is handed back in full, header included, so nothing of it goes untold.
    EXPECT_EQ(parsed.left_out, c.text) << c.fault;
  }
}

// Each damaged line between two sound ones: the two are kept, the line left out and named.
TEST(ScoresFormat, ADamagedLineIsLeftOutWithItsNumberAndTheOthersKept) {
  const std::string head = std::string(kScoresHeader) + "\n";
  const std::string first = "230 23 0 23 2026-12-13T21:40:05Z 100 1024x768 - n00b\n";
  const std::string last = "10 1 0 1 2026-12-13T21:40:05Z 100 - - n00b\n";
  struct Case {
    std::string line;
    const char* fault;
  };
  // A number too large for 64 bits is no number at all, while one that fits may still be out of
  // bounds. One hit and no miss make 10 points from 1 shot, so a score of 20 or a total of 2 is
  // refused. A line ending in "- -" lacks its rank column and is cut short; with one more space
  // the column is there but empty, which is "no rank".
  const Case cases[] = {
      {"10 1 0 1", "line 3: the line is cut short"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 1024x768", "line 3: the line is cut short"},
      {"ten 1 0 1 2026-12-13T21:40:05Z 100 - - n00b", "line 3: a number is expected"},
      {"99999999999999999999 1 0 1 2026-12-13T21:40:05Z 100 - - n00b",
       "line 3: a number is expected"},
      {"-20000000000 0 2 2 2026-12-13T21:40:05Z 100 - - n00b", "line 3: a number out of bounds"},
      {"20 1 0 1 2026-12-13T21:40:05Z 100 - - n00b",
       "line 3: the score and the shots do not agree"},
      {"10 1 0 2 2026-12-13T21:40:05Z 100 - - n00b",
       "line 3: the score and the shots do not agree"},
      {"10 1 0 1 2026-13-13T21:40:05Z 100 - - n00b", "line 3: no date"},
      {"10 1 0 1 2026-12-13T21:40:05Z -1 - - n00b", "line 3: the game's length"},
      {"10 1 0 1 2026-12-13T21:40:05Z 2764804405 - - n00b", "line 3: the game's length"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 1024*768 - n00b", "line 3: no field size"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 1024x - n00b", "line 3: no field size"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 x768 - n00b", "line 3: no field size"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 -1x768 - n00b", "line 3: no field size"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 1024x768x2 - n00b", "line 3: no field size"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 65536x768 - n00b", "line 3: no field size"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 1024x0 - n00b", "line 3: a field size out of bounds"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 - ../scores n00b", "line 3: not a kept game"},
      // A line of the version before in a table of this one: its journal is no field.
      {"10 1 0 1 2026-12-13T21:40:05Z 100 - n00b", "line 3: the line is cut short"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 a.journal x y", "line 3: no field size"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 - -", "line 3: the line is cut short"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 - - ", "line 3: no rank"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 - - n00b\x01", "line 3: no rank"},
      {"10 1 0 1 2026-12-13T21:40:05Z 100 - - n00b\r", "line 3: no rank"},
      {std::string(1 << 20, '7'), "line 3: longer than 300 characters"},
  };
  const std::vector<ScoreEntry> kept = ParseScores(head + first + last).entries;
  // Without this check, two empty lists would compare equal below and the cases would prove
  // nothing.
  ASSERT_EQ(kept.size(), 2u);
  for (const Case& c : cases) {
    const ParsedScores parsed = ParseScores(head + first + c.line + "\n" + last);
    EXPECT_TRUE(parsed.fault.starts_with(c.fault)) << c.fault << " / got: " << parsed.fault;
    EXPECT_EQ(parsed.entries, kept) << c.fault;
    // The line is given back with its line break, byte for byte as it stood in the file.
    EXPECT_EQ(parsed.left_out, c.line + "\n") << c.fault;
  }
}

TEST(ScoresFormat, ALastLineCutShortAndSeveralDamagedLinesAreTold) {
  const std::string head = std::string(kScoresHeader) + "\n";
  const std::string good = "10 1 0 1 2026-12-13T21:40:05Z 100 1024x768 - n00b\n";
  ParsedScores parsed = ParseScores(head + good + "10 1 0 1 2026-12-13T21:4");
  EXPECT_EQ(parsed.fault, "line 3: no line break at the end: the file is cut short");
  EXPECT_EQ(parsed.entries.size(), 1u);
  parsed = ParseScores(head + "x\n" + good + "y\n" + good + "z\n");
  EXPECT_EQ(parsed.fault, "line 2: the line is cut short (3 damaged lines in all)");
  EXPECT_EQ(parsed.entries.size(), 2u);
  EXPECT_EQ(parsed.left_out, "x\ny\nz\n");
}

TEST(ScoresFormat, ATableOfMoreThanItsBoundIsRefused) {
  std::string text = std::string(kScoresHeader) + "\n";
  for (std::size_t i = 0; i <= kScoresMaxLines; ++i)
    text += "0 0 0 0 2026-12-13T21:40:05Z 0 - - x\n";
  EXPECT_EQ(ParseScores(text).fault, "line 1002: more than 1000 games");
  EXPECT_TRUE(ParseScores(text).entries.empty());
}

// A table written before fields were noted: each game reads as of unknown size, is written back
// in this version with "-" for its field, and its damaged lines are told as ever.
TEST(ScoresFormat, ATableOfTheVersionBeforeReadsWithEveryFieldUnknown) {
  const std::string before =
      "starzap-scores 1\n"
      "# score hits misses total date length_ms journal rank\n"
      "230 25 20 45 2026-12-13T21:40:05Z 61300 20261213-213904-4242.journal Not so Newbie...\n"
      "10 1 0 1 2026-12-13T21:40:05Z 100 1024x768 - n00b\n"
      "0 0 0 0 2026-12-13T21:42:10Z 50200 - n00b\n";
  const ParsedScores parsed = ParseScores(before);
  EXPECT_EQ(parsed.fault, "line 4: not a kept game's file name");
  // Must hold before the entries are indexed below.
  ASSERT_EQ(parsed.entries.size(), 2u);
  EXPECT_EQ(parsed.entries[0].journal, "20261213-213904-4242.journal");
  EXPECT_EQ(parsed.entries[0].rank, "Not so Newbie...");
  EXPECT_EQ(parsed.entries[1].score, 0);
  for (const ScoreEntry& e : parsed.entries) EXPECT_FALSE(e.field) << e.score;
  const std::string written = FormatScores(parsed.entries);
  EXPECT_TRUE(written.starts_with("starzap-scores 2\n")) << written;
  // The line breaks on both sides make this match a whole line. Of the two dashes, the first is
  // the unknown field and the second the missing journal.
  EXPECT_NE(written.find("\n0 0 0 0 2026-12-13T21:42:10Z 50200 - - n00b\n"), std::string::npos)
      << written;
  // Moving a table to the new version loses nothing: the rewritten text gives the same entries,
  // their fields still unknown.
  EXPECT_EQ(ParseScores(written).entries, parsed.entries);
}

}  // namespace
}  // namespace store

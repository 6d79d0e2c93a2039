// The best-scores file: versioned text, one game a line.
//
//   starzap-scores 1
//   # score hits misses total date length_ms journal rank
//   230 25 20 45 2026-12-13T21:40:05Z 61300 20261213-213904-4242.journal Not so Newbie anymore...
//
// The rank is the rest of the line; the journal is "-" when the game was not kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace store {

inline constexpr const char* kScoresHeader = "starzap-scores 1";
// Bounds a sound file keeps; anything past them is a damaged file, not a table.
inline constexpr std::size_t kScoresMaxLines = 1000;
inline constexpr std::size_t kScoresMaxLine = 300;
inline constexpr std::size_t kScoresMaxBytes = 320 * 1024;
inline constexpr std::int64_t kScoresMaxNumber = 1'000'000'000;
inline constexpr std::int64_t kScoresMaxLengthMs = 31LL * 24 * 3600 * 1000;

struct ScoreEntry {
  std::int64_t score = 0;
  std::int64_t hits = 0, misses = 0, total = 0;
  std::string when;  // UTC, 2026-12-13T21:40:05Z
  std::int64_t length_ms = 0;
  std::string journal;  // file name in the games folder, empty if none
  std::string rank;
  bool operator==(const ScoreEntry&) const = default;
};

struct ParsedScores {
  std::vector<ScoreEntry> entries;  // the games of the sound lines
  // Empty if sound, else "line N: what is wrong", with how many more lines are damaged.
  std::string fault;
  // What the table could not take: the damaged lines, or all of the text if it is no table.
  std::string left_out;
};

// A damaged line costs that line only; a file that is no table of this version (its first
// line, its size) costs the whole table.
ParsedScores ParseScores(const std::string& text);
std::string FormatScores(const std::vector<ScoreEntry>& entries);

// Checks the parts of an entry a line cannot say wrongly: empty if it can be written.
std::string EntryFault(const ScoreEntry& entry);
// A name the table may give a kept game: a plain file name ending in .journal. Only the
// game's own names (IsOwnJournalName) are ever removed.
bool IsJournalName(const std::string& name);

}  // namespace store

// The best-scores file: versioned text, one game a line.
//
//   starzap-scores 2
//   # score hits misses total date length_ms field journal rank
//   230 25 20 45 2026-12-13T21:40:05Z 61300 1024x768 20261213-213904-4242.journal Not so Newbie...
//
// The rank is the rest of the line; the journal is "-" when the game was not kept, the field
// "-" when its size is unknown. Version 1, written before the field was noted, has no field
// word and still reads, each game of unknown size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace store {

inline constexpr const char* kScoresHeader = "starzap-scores 2";
inline constexpr const char* kScoresHeaderNoField = "starzap-scores 1";
// Bounds an undamaged scores table keeps; anything past them is a damaged file, not a table.
inline constexpr std::size_t kScoresMaxLines = 1000;
inline constexpr std::size_t kScoresMaxLine = 300;
inline constexpr std::size_t kScoresMaxBytes = 320 * 1024;
inline constexpr std::int64_t kScoresMaxNumber = 1'000'000'000;
inline constexpr std::int64_t kScoresMaxLengthMs = 31LL * 24 * 3600 * 1000;
inline constexpr int kScoresMaxFieldSide = 65535;

// The play field's size in pixels: the enemy falls through a short field sooner, so games are
// compared only with games on a field of the same size.
struct FieldSize {
  int width = 0, height = 0;
  bool operator==(const FieldSize&) const = default;
};
// 1024x768.
std::string FieldSizeText(const FieldSize& field);

struct ScoreEntry {
  std::int64_t score = 0;
  std::int64_t hits = 0, misses = 0, total = 0;
  std::string when;  // UTC, 2026-12-13T21:40:05Z
  std::int64_t length_ms = 0;
  std::optional<FieldSize> field;  // none for a game noted before fields were
  std::string journal;             // file name in the games folder, empty if none
  std::string rank;
  bool operator==(const ScoreEntry&) const = default;
};

struct ParsedScores {
  std::vector<ScoreEntry> entries;  // the games of the undamaged lines
  // Empty if undamaged, else "line N: what is wrong", with how many more lines are damaged.
  std::string fault;
  // What the table could not take: the damaged lines, or all of the text if it is no table.
  std::string left_out;
};

// A damaged line costs that line only; a file that is no table of this version or the one
// before (its first line, its size) costs the whole table.
ParsedScores ParseScores(const std::string& text);
std::string FormatScores(const std::vector<ScoreEntry>& entries);

// Checks the parts of an entry a line cannot say wrongly: empty if it can be written.
std::string EntryFault(const ScoreEntry& entry);
// A name the table may give a kept game: a plain file name ending in .journal. Only the
// game's own names (IsOwnJournalName) are ever removed.
bool IsJournalName(const std::string& name);

}  // namespace store

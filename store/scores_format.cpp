// Reading and writing the best-scores file; every number and text is checked against the
// bounds a real game keeps, so a damaged file is told apart from a table.
#include "store/scores_format.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace store {
namespace {

// Turns the scores text into entries and back. ParseScores checks the header and hands each game
// line to ParseEntry, which takes words off the front in a fixed order and ends with EntryFault.
// Faults travel as strings, empty meaning none; a bad line goes to left_out and reading goes on,
// while a bad header or too many games gives up the table. FormatScores checks nothing, so its
// entries must have passed EntryFault before. ParseNumber must use up the whole word, so 12x is
// refused.
bool ParseNumber(std::string_view word, std::int64_t& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

// Needed beside ParseNumber, which takes a minus sign: without this, -5 would pass as a number in
// a date or a field size.
bool IsDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

// 2026-12-13T21:40:05Z, each field in its range.
bool IsWhen(std::string_view when) {
  // The length comes first, since the fixed positions up to 19 rely on it.
  if (when.size() != 20 || when[4] != '-' || when[7] != '-' || when[10] != 'T' || when[13] != ':' ||
      when[16] != ':' || when[19] != 'Z') {
    return false;
  }
  const auto field = [&](std::size_t at, std::size_t n, int low, int high) {
    std::int64_t value = 0;
    return IsDigits(when.substr(at, n)) && ParseNumber(when.substr(at, n), value) && value >= low &&
           value <= high;
  };
  // Days run to 31 whatever the month, so 2026-02-31 passes; second 60 leaves room for a leap
  // second.
  return field(0, 4, 1970, 9999) && field(5, 2, 1, 12) && field(8, 2, 1, 31) &&
         field(11, 2, 0, 23) && field(14, 2, 0, 59) && field(17, 2, 0, 60);
}

bool IsRank(std::string_view rank) {
  if (rank.empty() || rank.size() > 100) return false;
  // Read as unsigned, so the bytes of UTF-8 letters, 0x80 and up, do not turn negative and fall
  // below 0x20.
  for (unsigned char c : rank)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// Splits off the next space-separated word.
std::string_view NextWord(std::string_view& rest) {
  // Two spaces in a row give an empty word, which ParseNumber refuses. Without a space the whole
  // rest is the word.
  const std::size_t space = rest.find(' ');
  const std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return word;
}

// 1024x768, or "-" for a field of unknown size.
bool ParseField(std::string_view word, std::optional<FieldSize>& field) {
  field.reset();
  if (word == "-") return true;
  const std::size_t x = word.find('x');
  std::int64_t width = 0, height = 0;
  // In 1024x768x2 the part after the first x is not all digits, so it fails. The upper bounds are
  // tested before the narrowing to int; a zero side passes here and is refused by EntryFault.
  if (x == std::string_view::npos || !IsDigits(word.substr(0, x)) ||
      !IsDigits(word.substr(x + 1)) || !ParseNumber(word.substr(0, x), width) ||
      !ParseNumber(word.substr(x + 1), height) || width > kScoresMaxFieldSide ||
      height > kScoresMaxFieldSide) {
    return false;
  }
  field = FieldSize{static_cast<int>(width), static_cast<int>(height)};
  return true;
}

// with_field: a line of this version; the version before has no field word.
std::string ParseEntry(std::string_view line, bool with_field, ScoreEntry& entry) {
  // Nine words need eight spaces, or seven without the field. Spaces inside the rank add to the
  // count, so it is only a lower limit.
  if (std::count(line.begin(), line.end(), ' ') < (with_field ? 8 : 7)) {
    return "the line is cut short";
  }
  std::string_view rest = line;
  std::int64_t* numbers[] = {&entry.score, &entry.hits, &entry.misses, &entry.total};
  for (std::int64_t* number : numbers) {
    if (!ParseNumber(NextWord(rest), *number)) return "a number is expected";
  }
  entry.when = std::string(NextWord(rest));
  if (!ParseNumber(NextWord(rest), entry.length_ms)) return "the game's length is no number";
  if (with_field && !ParseField(NextWord(rest), entry.field)) {
    return "no field size such as 1024x768";
  }
  const std::string_view journal = NextWord(rest);
  entry.journal = journal == "-" ? "" : std::string(journal);
  // Taken whole rather than by NextWord, so a rank such as "Not so Newbie..." keeps its spaces.
  entry.rank = std::string(rest);
  return EntryFault(entry);
}

}  // namespace

std::string FieldSizeText(const FieldSize& field) {
  return std::to_string(field.width) + "x" + std::to_string(field.height);
}

bool IsJournalName(const std::string& name) {
  // Refusing a leading dot keeps out hidden names, and the letters allowed below include no slash,
  // so the name cannot lead into another folder.
  if (name.empty() || name.size() > 64 || name[0] == '.' || !name.ends_with(".journal")) {
    return false;
  }
  for (char c : name) {
    const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    if (!fits) return false;
  }
  return true;
}

std::string EntryFault(const ScoreEntry& e) {
  const auto within = [](std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
  };
  // The bounds come before the sums below: with hits at most 1,000,000,000, ten times that still
  // fits in 64 bits.
  if (!within(e.hits, 0, kScoresMaxNumber) || !within(e.misses, 0, kScoresMaxNumber) ||
      !within(e.total, 0, kScoresMaxNumber) ||
      !within(e.score, -kScoresMaxNumber, kScoresMaxNumber)) {
    return "a number out of bounds";
  }
  // What a game can score: 10 a hit, less 1 a miss, every shot one or the other.
  if (e.total != e.hits + e.misses || e.score != 10 * e.hits - e.misses) {
    // For 25 hits and 20 misses the total must be 45 and the score 250 - 20 = 230.
    return "the score and the shots do not agree";
  }
  if (!IsWhen(e.when)) return "no date such as 2026-12-13T21:40:05Z";
  if (!within(e.length_ms, 0, kScoresMaxLengthMs)) return "the game's length is out of bounds";
  if (e.field && (!within(e.field->width, 1, kScoresMaxFieldSide) ||
                  !within(e.field->height, 1, kScoresMaxFieldSide))) {
    return "a field size out of bounds";
  }
  if (!e.journal.empty() && !IsJournalName(e.journal)) return "not a kept game's file name";
  if (!IsRank(e.rank)) return "no rank";
  return {};
}

ParsedScores ParseScores(const std::string& text) {
  ParsedScores parsed;
  std::size_t line_number = 0, start = 0, damaged = 0;
  bool with_field = true;
  // Drops even the entries already read and hands back the full text, so the caller never sees
  // half a table.
  const auto no_table = [&](const std::string& what) {
    parsed.entries.clear();
    parsed.fault = "line " + std::to_string(line_number) + ": " + what;
    parsed.left_out = text;
    return parsed;
  };
  const auto leave_out = [&](std::string_view line, const std::string& what) {
    // Only the first damaged line is described; later ones are just counted, for the note added at
    // the end.
    if (damaged++ == 0) parsed.fault = "line " + std::to_string(line_number) + ": " + what;
    parsed.left_out.append(line).push_back('\n');
  };
  while (start < text.size()) {
    ++line_number;
    std::size_t end = text.find('\n', start);
    const bool cut = end == std::string::npos;
    if (cut) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    // For a last line without a break this lands past the text's end, which ends the loop.
    start = end + 1;
    if (line_number == 1) {
      // Settles for the whole file whether game lines carry a field word.
      with_field = line == kScoresHeader;
      if (!with_field && line != kScoresHeaderNoField) {
        return no_table("not a scores file of this version (the first line must be \"" +
                        std::string(kScoresHeader) + "\" or \"" + kScoresHeaderNoField + "\")");
      }
      if (cut) return no_table("no line break at the end: the file is cut short");
      continue;
    }
    // Comes before the comment test, so even a comment line without its break counts as damage.
    if (cut) {
      leave_out(line, "no line break at the end: the file is cut short");
      break;
    }
    if (line.size() > kScoresMaxLine) {
      leave_out(line, "longer than " + std::to_string(kScoresMaxLine) + " characters");
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    if (parsed.entries.size() + damaged == kScoresMaxLines) {
      return no_table("more than " + std::to_string(kScoresMaxLines) + " games");
    }
    ScoreEntry entry;
    if (const std::string fault = ParseEntry(line, with_field, entry); !fault.empty()) {
      leave_out(line, fault);
      continue;
    }
    parsed.entries.push_back(std::move(entry));
  }
  if (line_number == 0) {
    // The message takes its number from line_number, and counting starts at 1.
    line_number = 1;
    return no_table("empty file, not a scores file");
  }
  if (damaged > 1) parsed.fault += " (" + std::to_string(damaged) + " damaged lines in all)";
  return parsed;
}

std::string FormatScores(const std::vector<ScoreEntry>& entries) {
  std::ostringstream out;
  // The header is the current one whatever was read, so a table read from version 1 is written as
  // version 2, with "-" for each unknown field.
  out << kScoresHeader << "\n# score hits misses total date length_ms field journal rank\n";
  for (const ScoreEntry& e : entries) {
    out << e.score << ' ' << e.hits << ' ' << e.misses << ' ' << e.total << ' ' << e.when << ' '
        << e.length_ms << ' ' << (e.field ? FieldSizeText(*e.field) : "-") << ' '
        << (e.journal.empty() ? "-" : e.journal) << ' ' << e.rank << '\n';
  }
  return out.str();
}

}  // namespace store

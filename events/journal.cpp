// Writing and checking the journal's lines: one table of words and the numbers each takes.
#include "events/journal.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ios>
#include <vector>

namespace events {
namespace {

// Turns journal entries into lines and lines back into entries, both through the table kKinds,
// which gives each kind its word, its whole numbers with their ranges, and whether a point
// follows. FormatEntry walks a row to build the text that JournalWriter flushes line by line.
// JournalReader::Next reads the header once, then passes each line that is not blank or a comment
// to Parse, which checks it against the row, the time before it and the start. The first fault is
// kept in the reader and stops all further reading.
struct IntRange {
  std::int64_t low, high;
};

// A whole number of a line: the entry's field it goes to and the range it must keep.
struct Number {
  // A pointer to the member, so the same row serves FormatEntry for reading the field and Parse
  // for filling it.
  std::int32_t JournalEntry::*field;
  IntRange range;
};

struct Kind {
  JournalKind kind;
  const char* word;
  std::vector<Number> numbers;  // in the order the line holds them
  bool point;                   // then takes x, y
};

constexpr IntRange kPixels{1, 32767};
// A low end above zero keeps TwipsPerPixelAt from dividing by zero; the range gives from 1440 down
// to 0.72 twips a pixel.
constexpr IntRange kMilliDpi{1000, 2000000};
constexpr IntRange kKeyCode{0, 255};
constexpr IntRange kShift{0, 7};
constexpr IntRange kButtons{0, 7};
constexpr IntRange kScreen{-1000000, 1000000};
constexpr IntRange kMenuPlace{0, 255};
// Twips of a point in or near the window; far beyond any screen.
constexpr double kMaxTwips = 1e7;

using Entry = JournalEntry;
// A change to a row changes writing and reading together, so journals already written may stop
// parsing. The words must differ, as KindNamed takes the first match.
const std::array<Kind, 15> kKinds{{
    {JournalKind::Dpi, "dpi", {{&Entry::milli_dpi, kMilliDpi}}, false},
    {JournalKind::Size, "size", {{&Entry::width, kPixels}, {&Entry::height, kPixels}}, false},
    {JournalKind::Held, "held", {{&Entry::key, kKeyCode}}, false},
    {JournalKind::Up, "up", {{&Entry::key, kKeyCode}}, false},
    {JournalKind::Pointer,
     "pointer",
     {{&Entry::pointer_x, kScreen}, {&Entry::pointer_y, kScreen}},
     false},
    {JournalKind::Start, "start", {}, false},
    {JournalKind::Key, "key", {{&Entry::key, kKeyCode}, {&Entry::shift, kShift}}, false},
    {JournalKind::Move, "move", {{&Entry::buttons, kButtons}, {&Entry::shift, kShift}}, true},
    {JournalKind::Press, "press", {}, true},
    {JournalKind::Release, "release", {}, true},
    {JournalKind::Command, "command", {{&Entry::command, kMenuPlace}}, false},
    {JournalKind::Resize, "resize", {}, false},
    {JournalKind::Ticks, "ticks", {}, false},
    {JournalKind::Answer, "answer", {}, false},
    {JournalKind::Close, "close", {}, false},
}};

const Kind& KindOf(JournalKind kind) {
  for (const Kind& row : kKinds) {
    if (row.kind == kind) return row;
  }
  return kKinds.back();
}

const Kind* KindNamed(const std::string& word) {
  for (const Kind& row : kKinds) {
    if (word == row.word) return &row;
  }
  return nullptr;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Leading, trailing and repeated blanks give no empty words, so "  0   start " yields just "0"
    // and "start".
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<std::int64_t> WholeNumber(const std::string& word) {
  std::int64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be the number: "12x" stops short of the end, "+5" does not parse, and a
  // value too big for 64 bits gives an error code.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<float> Twips(const std::string& word) {
  float value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // from_chars also accepts "inf" and "nan", so a finite value is asked for separately.
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || std::fabs(value) > kMaxTwips) {
    return std::nullopt;
  }
  return value;
}

std::string Text(float value) {
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the very same float,
  // so a replay gets the recorded point exactly.
  const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), ptr);
}

}  // namespace

// The inverse of TwipsPerPixelAt, rounded to the nearest thousandth: 15 twips a pixel give 96000,
// 12 give 120000.
std::int32_t MilliDpiOf(float twips_per_pixel) {
  return static_cast<std::int32_t>(std::lround(1440000.0 / twips_per_pixel));
}

// Parse lets these kinds, and no others but the start itself, stand before the start.
bool IsState(JournalKind kind) {
  return kind == JournalKind::Dpi || kind == JournalKind::Size || kind == JournalKind::Held ||
         kind == JournalKind::Up || kind == JournalKind::Pointer;
}

// The order is time, word, whole numbers, point, the one Parse expects: a Key entry at 130 with
// key 32 and shift 0 becomes "130 key 32 0".
std::string FormatEntry(const JournalEntry& entry) {
  const Kind& kind = KindOf(entry.kind);
  std::string line = std::to_string(entry.time_ms) + " " + kind.word;
  for (const Number& number : kind.numbers) line += " " + std::to_string(entry.*number.field);
  if (kind.point) line += " " + Text(entry.x) + " " + Text(entry.y);
  return line;
}

JournalWriter::JournalWriter(std::ostream& out) : out_(out) {
  out_ << kJournalHeader << '\n';
  out_.flush();
}

void JournalWriter::Write(const JournalEntry& entry) {
  out_ << FormatEntry(entry) << '\n';
  out_.flush();
  Check();
}

void JournalWriter::Check() {
  // The header's failure too shows here, at the first line: by then the callback is set.
  if (out_ || !kept_) return;
  // Cleared before the callback runs, so the callback comes only once, even if it writes to the
  // journal itself.
  kept_ = false;
  if (failed_) failed_();
}

// Returns false so that ReadLine can report a fault and give up in one statement.
bool JournalReader::Fail(const std::string& what) {
  error_ = "line " + std::to_string(line_number_) + ": " + Printable(what);
  return false;
}

// False means either the end of the file or a fault; only error_ tells them apart. It reads
// character by character from the buffer so that the length limit holds before a long line is
// stored.
bool JournalReader::ReadLine(std::string& line) {
  line.clear();
  std::streambuf* in = in_.rdbuf();
  ++line_number_;
  for (;;) {
    int c = 0;
    try {
      c = in->sbumpc();
    } catch (const std::ios_base::failure&) {
      // A read that fails (a failing disk, a file that cannot be read as a stream).
      return Fail(std::string("the file cannot be read: ") + std::strerror(errno));
    }
    if (c == std::char_traits<char>::eof()) {
      // Nothing after the last line break is the proper end, so the line counted above is taken
      // back. Characters without a break are a fault.
      if (line.empty()) {
        --line_number_;
        return false;
      }
      return Fail("no line break at the end: the file is cut short");
    }
    if (c == '\n') break;
    // The CR of a CRLF line end does not count towards the length.
    if (line.size() >= kJournalMaxLine && !(c == '\r' && line.size() == kJournalMaxLine)) {
      return Fail("longer than " + std::to_string(kJournalMaxLine) + " characters");
    }
    line.push_back(static_cast<char>(c));
  }
  // Lines with CRLF ends read the same as those with LF; only one CR is dropped.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::optional<JournalEntry> JournalReader::Next() {
  // A fault is final: later calls give nothing and leave the first error in place.
  if (!error_.empty()) return std::nullopt;
  std::string line;
  // No line counted yet means the header is still to be read.
  if (line_number_ == 0) {
    if (!ReadLine(line)) {
      if (error_.empty()) {
        line_number_ = 1;
        Fail("empty file, not a journal");
      }
      return std::nullopt;
    }
    if (line != kJournalHeader) {
      Fail("not a journal of this version (the first line must be \"" +
           std::string(kJournalHeader) + "\")");
      return std::nullopt;
    }
  }
  while (ReadLine(line)) {
    const std::size_t first = line.find_first_not_of(" \t");
    // Skipped lines still count in line_number_, so errors name the line an editor shows.
    if (first == std::string::npos || line[first] == '#') continue;
    return Parse(line);
  }
  if (error_.empty() && !started_) Fail("the journal ends here without a start: it holds no run");
  return std::nullopt;
}

std::optional<JournalEntry> JournalReader::Parse(const std::string& line) {
  const std::vector<std::string> words = Words(line);
  JournalEntry entry;
  // words[0] exists because Next passes on only lines with something other than blanks, and Words
  // splits at the same two characters.
  const std::optional<std::int64_t> time = WholeNumber(words[0]);
  if (!time || *time < 0 || *time > kJournalMaxTimeMs) {
    Fail("the time '" + words[0] + "' is not a whole number of milliseconds from 0 to " +
         std::to_string(kJournalMaxTimeMs));
    return std::nullopt;
  }
  if (*time < last_time_) {
    Fail("the time " + words[0] + " goes back before " + std::to_string(last_time_));
    return std::nullopt;
  }
  // Equal times are allowed, as several entries may share a millisecond; only a step back is
  // refused.
  entry.time_ms = last_time_ = *time;
  const Kind* kind = words.size() > 1 ? KindNamed(words[1]) : nullptr;
  if (!kind) {
    Fail(words.size() > 1 ? "unknown word '" + words[1] + "'" : "a time and nothing else");
    return std::nullopt;
  }
  entry.kind = kind->kind;
  // Time and word make 2, a point adds 2 more: "key" wants 4 words, "move" 6. The exact count is
  // what makes the indexing below stay inside words.
  const std::size_t wanted = 2 + kind->numbers.size() + (kind->point ? 2 : 0);
  if (words.size() != wanted) {
    Fail("'" + words[1] + "' takes " + std::to_string(wanted - 2) + " numbers, not " +
         std::to_string(words.size() - 2));
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kind->numbers.size(); ++i) {
    const IntRange range = kind->numbers[i].range;
    const std::optional<std::int64_t> value = WholeNumber(words[2 + i]);
    if (!value || *value < range.low || *value > range.high) {
      Fail("'" + words[1] + "' wants a whole number from " + std::to_string(range.low) + " to " +
           std::to_string(range.high) + ", not '" + words[2 + i] + "'");
      return std::nullopt;
    }
    // The narrowing loses nothing, since each range in the table fits in 32 bits.
    entry.*kind->numbers[i].field = static_cast<std::int32_t>(*value);
  }
  if (kind->point) {
    // The point comes after the whole numbers, so x of a "move" is word 4 and x of a "press" is
    // word 2.
    const std::size_t at = 2 + kind->numbers.size();
    const std::optional<float> x = Twips(words[at]), y = Twips(words[at + 1]);
    if (!x || !y) {
      Fail("'" + words[1] + "' wants a position in twips within 10000000 of the window");
      return std::nullopt;
    }
    entry.x = *x;
    entry.y = *y;
  }
  if (entry.kind == JournalKind::Start) {
    if (started_) {
      Fail("a second start");
      return std::nullopt;
    }
    // Set only by a start that passed all checks; Next relies on it to refuse a journal that ends
    // without one.
    started_ = true;
  } else if (!started_ && !IsState(entry.kind)) {
    Fail("'" + words[1] + "' before start");
    return std::nullopt;
  }
  return entry;
}

// Reads the stream to its end or first fault and leaves it there; a caller that wants the entries
// must rewind and use a new reader.
std::string CheckJournal(std::istream& in) {
  JournalReader reader(in);
  while (reader.Next()) {
  }
  return reader.Error();
}

}  // namespace events

// The journal's text: every kind of line reads back as written, and a damaged or hostile file
// is refused at the line where it goes wrong.
#include "events/journal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace events {
namespace {

// Next() is called until it returns nothing, which happens at the end of the text and at a fault
// alike, so Error() is asked only after the loop: empty means the text was read to its end.
// Entries read before a fault are returned too.
std::vector<JournalEntry> ReadAll(const std::string& text, std::string& error) {
  std::istringstream in(text);
  JournalReader reader(in);
  std::vector<JournalEntry> entries;
  while (const auto entry = reader.Next()) entries.push_back(*entry);
  error = reader.Error();
  return entries;
}

TEST(Journal, EveryKindReadsBackAsWritten) {
  using K = JournalKind;
  // The order follows the reader's rules: times may not go back, and ticks before a start are
  // refused, so Dpi, Size and Pointer stand at time 0 ahead of Start. -0.5 and 15.25 are exact in
  // a float, so the values read back can be compared with ==. The last entry sits at the largest
  // time, which is still accepted.
  const std::vector<JournalEntry> written{
      {.time_ms = 0, .kind = K::Dpi, .milli_dpi = 144000},
      {.time_ms = 0, .kind = K::Size, .width = 1024, .height = 768},
      {.time_ms = 0, .kind = K::Pointer, .pointer_x = -5, .pointer_y = 2000000 / 2},
      {.time_ms = 0, .kind = K::Start},
      {.time_ms = 15, .kind = K::Held, .key = 32},
      {.time_ms = 15, .kind = K::Key, .key = 32, .shift = 1},
      {.time_ms = 30, .kind = K::Up, .key = 32},
      {.time_ms = 30, .kind = K::Move, .buttons = 1, .shift = 2, .x = 7680, .y = -0.5f},
      {.time_ms = 31, .kind = K::Press, .x = 15, .y = 3975},
      {.time_ms = 32, .kind = K::Release, .x = 15.25f, .y = 3975},
      {.time_ms = 40, .kind = K::Command, .command = 6},
      {.time_ms = 45, .kind = K::Resize},
      {.time_ms = 45, .kind = K::Ticks},
      {.time_ms = 100, .kind = K::Answer},
      {.time_ms = kJournalMaxTimeMs, .kind = K::Close},
  };
  std::ostringstream out;
  JournalWriter writer(out);
  for (const JournalEntry& entry : written) writer.Write(entry);
  // Each number in its place on the line: old journals must keep reading the same.
  EXPECT_EQ(out.str(),
            "starzap-journal 1\n0 dpi 144000\n0 size 1024 768\n0 pointer -5 1000000\n0 start\n"
            "15 held 32\n15 key 32 1\n30 up 32\n30 move 1 2 7680 -0.5\n31 press 15 3975\n"
            "32 release 15.25 3975\n40 command 6\n45 resize\n45 ticks\n100 answer\n" +
                std::to_string(kJournalMaxTimeMs) + " close\n");
  std::string error;
  // Whole entries are compared, so a field that its line does not carry must come back at its
  // default.
  EXPECT_EQ(ReadAll(out.str(), error), written);
  EXPECT_EQ(error, "");
}

// A disk that fills up after the header: the first line that fails is told once, and the
// journal is known not to be whole.
class FillsUp : public std::streambuf {
 protected:
  // No buffer is set, so each character written comes here. The header with its line break is 18
  // characters: it fits exactly, and the first character of the first entry gets eof, which the
  // stream takes as a failed write. written_ then stays at 18, so later writes would fail as well.
  int_type overflow(int_type c) override {
    if (written_ >= 18) return traits_type::eof();
    ++written_;
    return c;
  }

 private:
  int written_ = 0;
};

TEST(Journal, AWriteThatFailsIsToldOnce) {
  FillsUp disk;
  std::ostream out(&disk);
  JournalWriter writer(out);
  int told = 0;
  writer.OnFailure([&] { ++told; });
  EXPECT_TRUE(writer.Kept());
  // The first of the three writes fails and calls the callback; the next two must stay silent,
  // which leaves told at 1.
  for (int i = 0; i < 3; ++i) writer.Write({.time_ms = i, .kind = JournalKind::Ticks});
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(writer.Kept());
}

TEST(Journal, CommentsBlankLinesAndSpacingAreForPeople) {
  std::string error;
  // The carriage returns, the # line, the empty line, the leading spaces or tab and the runs of
  // spaces all drop out, leaving start at 0 and the key at 7.
  const auto entries =
      ReadAll("starzap-journal 1\r\n# a comment\n\n  0   start\r\n\t7 key 37 0\n", error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1], (JournalEntry{.time_ms = 7, .kind = JournalKind::Key, .key = 37}));
}

TEST(Journal, DamagedFilesAreRefusedAtTheirLine) {
  const std::string head = "starzap-journal 1\n0 start\n";
  const struct {
    // "\x7f" is split from "ELF" because E is a hex digit and would be taken into the escape. The
    // case with escape sequences gives its length, 21, because the NUL inside would otherwise end
    // the string early.
    std::string text;
    std::string error;
  } cases[] = {
      {"", "line 1: empty file, not a journal"},
      {"starzap-journal 2\n0 start\n", "line 1: not a journal of this version"},
      {"\x7f"
       "ELF\x02\x01\x01",
       "line 1: no line break at the end"},
      {head + "5 ticks\n10 tic", "line 4: no line break at the end: the file is cut short"},
      {head + "5 key 37", "line 3: no line break"},
      {head + "20 ticks\n10 ticks\n", "line 4: the time 10 goes back before 20"},
      {head + "-1 ticks\n", "line 3: the time '-1' is not a whole number"},
      {head + "99999999999999999999 ticks\n", "line 3: the time '99999999999999999999'"},
      {head + "2678400001 ticks\n", "line 3: the time '2678400001' is not"},
      {head + "1.5 ticks\n", "line 3: the time '1.5'"},
      {head + "5\n", "line 3: a time and nothing else"},
      {head + "5 jump\n", "line 3: unknown word 'jump'"},
      {head + "5 key 37\n", "line 3: 'key' takes 2 numbers, not 1"},
      {head + "5 ticks 1\n", "line 3: 'ticks' takes 0 numbers, not 1"},
      {head + "5 key 256 0\n", "line 3: 'key' wants a whole number from 0 to 255, not '256'"},
      {head + "5 key 37 8\n", "line 3: 'key' wants a whole number from 0 to 7, not '8'"},
      {head + "5 held -1\n", "line 3: 'held' wants a whole number from 0 to 255"},
      {head + "5 size 0 768\n", "line 3: 'size' wants a whole number from 1 to 32767"},
      {head + "5 pointer 1 99999999\n", "line 3: 'pointer' wants a whole number"},
      {head + "5 move 0 0 nan 1\n", "line 3: 'move' wants a position in twips"},
      {head + "5 press inf 1\n", "line 3: 'press' wants a position in twips"},
      {head + "5 release 1 1e30\n", "line 3: 'release' wants a position in twips"},
      {head + "5 key 0x25 0\n", "line 3: 'key' wants a whole number"},
      {"starzap-journal 1\n0 ticks\n", "line 2: 'ticks' before start"},
      {head + "5 start\n", "line 3: a second start"},
      {head + std::string(kJournalMaxLine + 1, '7') + "\n", "line 3: longer than 200 characters"},
      {head + std::string(kJournalMaxLine + 1, '7') + "\r\n", "line 3: longer than 200 characters"},
      {head + std::string(kJournalMaxLine, '7') + "\r7\n", "line 3: longer than 200 characters"},
      // What a crafted journal holds never reaches the terminal raw: escape sequences, a
      // carriage return, a NUL that would cut the message short, bytes past ASCII.
      {head + std::string("5 \x1b]0;owned\x07\x1b[2J\r\x00\xc2\x9b\n", 21),
       "line 3: unknown word '\\x1b]0;owned\\x07\\x1b[2J\\x0d\\x00\\xc2\\x9b'"},
      {"starzap-journal 1\n0 size 10 10\n# ends\n",
       "line 3: the journal ends here without a start: it holds no run"},
  };
  for (const auto& c : cases) {
    std::string error;
    ReadAll(c.text, error);
    // The expected text is only the beginning of the message, so a case may leave out the rest. An
    // error shorter than that, or none at all, still fails the comparison.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << "journal: " << c.text;
  }
}

TEST(Journal, ALineOf200CharactersMayEndInCrlf) {
  // "5 ticks" is 7 characters, and 193 spaces fill the line to 200. The carriage return makes 201
  // but is not counted, as it stands right before the line break.
  const std::string line = "5 ticks" + std::string(kJournalMaxLine - 7, ' ');
  std::istringstream in("starzap-journal 1\r\n0 start\r\n" + line + "\r\n");
  EXPECT_EQ(CheckJournal(in), "");
}

// A file whose reading fails part way, as a failing disk does.
class FailingRead : public std::streambuf {
 protected:
  int_type underflow() override {
    if (served_++ == 0) {
      setg(text_, text_, text_ + sizeof text_ - 1);
      return traits_type::to_int_type(text_[0]);
    }
    // The expected message ends in the system's text for this errno, so it is set before the
    // throw.
    errno = EIO;
    throw std::ios_base::failure("basic_filebuf::underflow error reading the file");
  }

 private:
  int served_ = 0;
  char text_[27] = "starzap-journal 1\n0 start\n";
};

TEST(Journal, AReadErrorIsAFaultAtItsLine) {
  FailingRead failing;
  std::istream in(&failing);
  EXPECT_EQ(CheckJournal(in), "line 3: the file cannot be read: Input/output error");
}

// An endless stream of one byte: the reader gives up within its line cap instead of holding
// the stream in memory.
class Endless : public std::streambuf {
 public:
  explicit Endless(char c) : c_(c) {}

 protected:
  // The buffer holds one character, so each further one costs a call, and served counts the
  // characters fetched from the stream.
  int_type underflow() override {
    ++served;
    buffer_ = c_;
    setg(&buffer_, &buffer_, &buffer_ + 1);
    return traits_type::to_int_type(c_);
  }

 public:
  std::size_t served = 0;

 private:
  char c_;
  char buffer_ = 0;
};

TEST(Journal, AnEndlessLineStopsAtTheCap) {
  Endless noise('z');
  std::istream in(&noise);
  EXPECT_EQ(CheckJournal(in), "line 1: longer than 200 characters");
  // 201 characters are enough to tell that a line exceeds 200; a higher count would mean that the
  // reader goes on past its cap.
  EXPECT_LE(noise.served, kJournalMaxLine + 1);
}

}  // namespace
}  // namespace events

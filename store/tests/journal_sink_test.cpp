// The journal's writer thread: whole lines only, the cap, and what is on disk before Close.
#include "store/journal_sink.h"

#include <chrono>
#include <ostream>
#include <sstream>
#include <thread>

#include "store/tests/temp_home.h"

namespace store {
namespace {

// Drives the sink as a game would, through a std::ostream laid over it, and compares the file's
// bytes with the lines expected. Some tests call Close first and so see the final content; others
// poll the file while the sink is still open, to show that lines arrive without a Close. Notices
// go to a string stream, where their lines can be counted.
class JournalSinkTest : public testing::TempHome {
 protected:
  JournalSinkTest() { std::filesystem::create_directories(data); }
  std::filesystem::path Path() const { return data / "game.journal"; }
  std::ostringstream err;
  Notices notices{err};
};

TEST_F(JournalSinkTest, OnlyWholeFlushedLinesReachTheFile) {
  JournalSink sink(Path(), notices);
  std::ostream out(&sink);
  out << "starzap-journal 1\n0 start\n12 ti" << std::flush;
  // This completes "12 ticks" without a flush, and Close must still bring that line in. "20 ke"
  // has no newline, so it is dropped.
  out << "cks\n20 ke";
  sink.Close();
  EXPECT_EQ(Slurp(Path()), "starzap-journal 1\n0 start\n12 ticks\n");
}

TEST_F(JournalSinkTest, PastItsFirstBytesALineWaitsAboutTheSyncIntervalNotForAClose) {
  JournalSink sink(Path(), notices, kJournalCapBytes, std::chrono::milliseconds(50));
  std::ostream out(&sink);
  std::string expected;
  while (expected.size() <= kJournalEagerBytes) expected += "100 ticks\n";
  out << expected << std::flush;
  out << "200 key 32 0\n" << std::flush;
  expected += "200 key 32 0\n";
  // The ten seconds are only a bound for a slow machine. The comparison after the loop makes a
  // timeout fail and shows what the file held.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Slurp(Path()) != expected && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(Slurp(Path()), expected);
}

// A game killed in its first second must still leave a journal that replays.
TEST_F(JournalSinkTest, TheFirstLinesGoOneByOneNotAtTheFirstSync) {
  // With a sync an hour away, a line that waited for it would miss the ten-second limit below.
  // Each line must be on disk before the next is written, so none can ride along with a later one.
  JournalSink sink(Path(), notices, kJournalCapBytes, std::chrono::hours(1));
  std::ostream out(&sink);
  std::string expected;
  for (const char* line : {"starzap-journal 1\n", "0 size 1024 768\n", "0 start\n"}) {
    out << line << std::flush;
    expected += line;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Slurp(Path()) != expected && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Slurp(Path()), expected);
  }
}

TEST_F(JournalSinkTest, PastTheCapTheJournalStopsAtALineAndSaysSoOnce) {
  JournalSink sink(Path(), notices, 100);
  std::ostream out(&sink);
  for (int i = 0; i < 100; ++i) out << i << " ticks\n" << std::flush;
  sink.Close();
  std::string expected;
  for (int i = 0; i < 12; ++i) expected += std::to_string(i) + " ticks\n";  // 96 bytes
  EXPECT_EQ(Slurp(Path()), expected);
  const std::string said = err.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// The writer makes the folder and the file, so the game's thread never waits for either.
TEST_F(JournalSinkTest, TheWriterMakesTheFolderItWritesIn) {
  const std::filesystem::path path = data / "games" / "game.journal";
  JournalSink sink(path, notices);
  std::ostream out(&sink);
  out << "starzap-journal 1\n" << std::flush;
  sink.Close();
  EXPECT_EQ(Slurp(path), "starzap-journal 1\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(JournalSinkTest, AFileThatCannotBeCreatedIsSaidOnceAndTakesEverything) {
  // A regular file as the parent makes creation fail even for root, whom permission bits would not
  // stop.
  Spit(data / "not-a-folder", "");
  JournalSink sink(data / "not-a-folder" / "game.journal", notices);
  std::ostream out(&sink);
  for (int i = 0; i < 3; ++i) out << i << " ticks\n" << std::flush;
  // A stream buffer that refused the bytes would turn the stream bad, so the sink has to go on
  // accepting lines it cannot keep.
  EXPECT_TRUE(out.good());
  sink.Close();
  const std::string said = err.str();
  EXPECT_NE(said.find("cannot keep this game in"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace store

// Opening a journal to replay: a sound file is checked and read from its start, anything else
// is refused, and nothing that stands at the path, even a FIFO swapped in for the file between
// a look at it and its opening, can make the open wait.
#include "events/journal_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace events {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "starzap-journal 1\n0 size 800 600\n0 start\n15 key 32 0\n";

class JournalFileTest : public ::testing::Test {
 protected:
  JournalFileTest() {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "regular") << kJournal;
    mkfifo((dir_ / "fifo").c_str(), 0600);
  }
  ~JournalFileTest() override { fs::remove_all(dir_); }

  const fs::path dir_ = fs::temp_directory_path() / ("starzap-journal-" + std::to_string(getpid()));
};

TEST_F(JournalFileTest, ASoundFileReadsFromItsStartAnythingElseIsRefused) {
  const struct {
    const char* name;
    const char* fault;
  } cases[] = {
      {"regular", ""},
      {"fifo", "not a regular file"},
      {".", "not a regular file"},
      {"missing", "cannot be read: No such file or directory"},
  };
  for (const auto& c : cases) {
    JournalFile in;
    EXPECT_EQ(OpenCheckedJournal((dir_ / c.name).string(), in), c.fault) << c.name;
    if (*c.fault) continue;
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kJournal);
  }
}

// A swapper renames the file and a FIFO over the journal's path, by turns, as fast as it can,
// while the journal is opened again and again. A wait on the FIFO ends the test at the alarm.
TEST_F(JournalFileTest, AFifoSwappedInForTheFileIsNeverWaitedOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path path = dir_ / "journal", next = dir_ / "next";
  const auto swaps_and_opens = [&] {
    alarm(30);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
      for (bool fifo = false; !done; fifo = !fifo) {
        ::unlink(next.c_str());
        ::link((dir_ / (fifo ? "fifo" : "regular")).c_str(), next.c_str());
        ::rename(next.c_str(), path.c_str());
      }
    });
    // Until each has been met many times: the file read whole, the FIFO refused.
    int opened = 0, refused = 0;
    while (opened < 20000 || refused < 20000) {
      JournalFile in;
      const std::string fault = OpenCheckedJournal(path.string(), in);
      if (fault.empty()) ++opened;
      if (fault == "not a regular file") ++refused;
    }
    done = true;
    swapper.join();
    std::exit(0);
  };
  EXPECT_EXIT(swaps_and_opens(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace events

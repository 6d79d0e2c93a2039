// The best-scores file on real files in a temporary home: damage set aside and named once,
// a full or read-only disk that leaves the old table whole, and two processes that change
// the table at once without losing an entry.
#include "store/scores_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "store/file_io.h"
#include "store/tests/entries.h"
#include "store/tests/held_lock.h"
#include "store/tests/temp_home.h"

namespace store {
namespace {

using testing::Entry;
using testing::HeldLock;
using namespace std::chrono_literals;

class ScoresFileTest : public testing::TempHome {
 protected:
  std::filesystem::path Scores() const { return data / "scores"; }
  std::ostringstream err;
  Notices notices{err};
  ScoresFile file{data, notices};
};

void Add(std::vector<ScoreEntry>& table, const ScoreEntry& entry) {
  table.push_back(entry);
}

TEST_F(ScoresFileTest, AChangeReadsBackAndReplacesTheFileWithNothingLeftBeside) {
  EXPECT_TRUE(file.Read().entries.empty());
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(230)); }));
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(-26)); }));
  EXPECT_EQ(file.Read().entries, (std::vector<ScoreEntry>{Entry(230), Entry(-26)}));
  auto names = NamesStarting(data, "scores");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"scores", "scores.lock"}))
      << "no temporary file is left behind";
  EXPECT_EQ(err.str(), "");
}

// Each kind of damage: the table starts empty, what stood there is kept aside whole and named
// once, and the next change writes a sound file again.
TEST_F(ScoresFileTest, DamageIsKeptAsideNamedOnceAndANewTableBegins) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* said;
  };
  const std::string head = std::string(kScoresHeader) + "\n";
  std::mt19937 random(7);
  std::string noise(4000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const Case cases[] = {
      {"random bytes", [&](auto& p) { Spit(p, noise); }, "not a scores file of this version"},
      {"cut mid-line", [&](auto& p) { Spit(p, head + "10 1 0 1 2026-12-13T21:4"); },
       "line 2: no line break"},
      {"wrong version", [&](auto& p) { Spit(p, "starzap-scores 9\n"); }, "of this version"},
      {"absurd numbers",
       [&](auto& p) { Spit(p, head + "999999999999 1 0 1 2026-12-13T21:40:05Z 1 - - x\n"); },
       "out of bounds"},
      {"a line of 1 MB", [&](auto& p) { Spit(p, head + std::string(1 << 20, 'x') + "\n"); },
       "larger than"},
      {"100 MB",
       [&](auto& p) {
         Spit(p, head);
         std::filesystem::resize_file(p, 100u << 20);  // sparse: costs no disk
       },
       "larger than"},
      {"a folder", [&](auto& p) { std::filesystem::create_directories(p / "inside"); },
       "a folder, not a file"},
      {"a FIFO", [&](auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    err.str("");
    c.make(Scores());
    const auto kind = std::filesystem::symlink_status(Scores()).type();

    EXPECT_TRUE(file.Read().entries.empty());
    const auto aside = NamesStarting(data, "scores.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::symlink_status(data / aside[0]).type(), kind);
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("kept as " + (data / aside[0]).string()), std::string::npos);
    EXPECT_TRUE(file.Read().entries.empty());
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "named once: " << said;

    ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(10)); }));
    EXPECT_EQ(file.Read().entries, std::vector<ScoreEntry>{Entry(10)});
  }
}

// Root reads every file, so as root the reading is done by a child that is "nobody".
TEST_F(ScoresFileTest, AnUnreadableFileIsKeptAside) {
  Spit(Scores(), std::string(kScoresHeader) + "\n");
  std::filesystem::permissions(Scores(), std::filesystem::perms::none);
  const auto read_it = [&] {
    std::ostringstream said;
    Notices child_notices(said);
    const bool empty = ScoresFile(data, child_notices).Read().entries.empty();
    return empty && said.str().find("cannot be read: Permission denied") != std::string::npos;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(read_it());
  } else {
    constexpr uid_t kNobody = 65534;
    for (const auto& folder : {root, root / "data", data}) {
      ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
      ::_exit(read_it() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not said or not empty; 2: cannot become nobody";
  }
  EXPECT_EQ(NamesStarting(data, "scores.damaged-").size(), 1u);
}

// A write that cannot finish leaves the old table as it was and says so once.
TEST_F(ScoresFileTest, AFullDiskKeepsTheOldTableAndSaysSoOnce) {
  if (!MountTmpfs(data, "size=64k")) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(230)); }));
  const std::string before = Slurp(Scores());
  {
    // Fill the disk to the last byte.
    std::ofstream filler(data / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  EXPECT_FALSE(file.Change([](auto& t) {
    for (int i = 0; i < 200; ++i) Add(t, Entry(i));  // a table larger than what is left
  }));
  EXPECT_FALSE(file.Change([](auto& t) { Add(t, Entry(1)); }));
  EXPECT_EQ(Slurp(Scores()), before);
  EXPECT_EQ(file.Read().entries, std::vector<ScoreEntry>{Entry(230)});
  EXPECT_EQ(NamesStarting(data, "scores.new-").size(), 0u) << "the temporary file is removed";
  const std::string said = err.str();
  EXPECT_NE(said.find("cannot keep scores in " + Scores().string()), std::string::npos) << said;
  EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(ScoresFileTest, AReadOnlyFolderKeepsTheOldTableAndSaysSoOnce) {
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(230)); }));
  const std::string before = Slurp(Scores());
  // A read-only mount holds even against root.
  const std::filesystem::path copy = root / "copy";
  std::filesystem::copy(data, copy);
  std::filesystem::remove_all(data);
  if (!MountTmpfs(data, "size=64k")) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  std::filesystem::copy(copy, data);
  ASSERT_EQ(::mount("tmpfs", data.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);

  EXPECT_EQ(file.Read().entries, std::vector<ScoreEntry>{Entry(230)});
  EXPECT_FALSE(file.Change([](auto& t) { Add(t, Entry(1)); }));
  EXPECT_FALSE(file.Change([](auto& t) { Add(t, Entry(2)); }));
  EXPECT_EQ(Slurp(Scores()), before);
  const std::string said = err.str();
  EXPECT_NE(said.find("Read-only file system"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Two processes each add 50 entries at random moments: the lock makes every read-change-write
// whole, so all 100 are in the table.
TEST_F(ScoresFileTest, TwoProcessesAddingAtOnceLoseNoEntry) {
  constexpr int kEach = 50;
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    children[p] = ::fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      std::ostringstream quiet;
      Notices child_notices(quiet);
      ScoresFile child(data, child_notices);
      std::mt19937 random(static_cast<unsigned>(::getpid()));
      for (int i = 0; i < kEach; ++i) {
        ::usleep(std::uniform_int_distribution<int>(0, 2000)(random));
        // Each entry tells its process and number by its score.
        if (!child.Change([&](auto& t) { Add(t, Entry(1000 * (p + 1) + i)); })) ::_exit(1);
      }
      ::_exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::int64_t> scores;
  for (const ScoreEntry& e : file.Read().entries) scores.insert(e.score);
  EXPECT_EQ(scores.size(), 2u * kEach);
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < kEach; ++i) EXPECT_TRUE(scores.contains(1000 * (p + 1) + i)) << p << i;
  }
}

TEST_F(ScoresFileTest, TemporaryFilesOfAWriterKilledMidWriteGoAtTheNextChange) {
  Spit(data / "scores.new-AbC123", "starzap-scores 1\n10 1 0");
  Spit(data / "scoresheet", "not ours");
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(10)); }));
  EXPECT_FALSE(std::filesystem::exists(data / "scores.new-AbC123"));
  EXPECT_TRUE(std::filesystem::exists(data / "scoresheet"));
}

// Another process holding the lock (another user, where the folder lets one open it) never
// holds a read, and a change waits for it only a little: the game starts, --scores prints,
// and a game's end is given up and said rather than hanging its store.
TEST_F(ScoresFileTest, ALockHeldElsewhereHoldsNoReadAndAChangeOnlyALittle) {
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(230)); }));
  {
    const HeldLock other(Scores(), 5s);
    EXPECT_EQ(file.Read().entries, std::vector<ScoreEntry>{Entry(230)});
    EXPECT_EQ(file.Read().entries, std::vector<ScoreEntry>{Entry(230)});
    EXPECT_FALSE(file.Change([](auto& t) { Add(t, Entry(1)); }));
    ASSERT_TRUE(other.StillHeld()) << "waited for the other holder to let go";
  }
  const std::string said = err.str();
  EXPECT_EQ(said, "starzap: " + Scores().string() +
                      ".lock is held by another process; the scores are read without it\n"
                      "starzap: cannot keep scores in " +
                      Scores().string() + " (" + Scores().string() +
                      ".lock is held by another process); playing on without them\n");
  // A holder that lets go within the patience loses the change nothing.
  const HeldLock brief(Scores(), 200ms);
  EXPECT_TRUE(file.Change([](auto& t) { Add(t, Entry(5)); }));
  EXPECT_EQ(file.Read().entries, (std::vector<ScoreEntry>{Entry(230), Entry(5)}));
}

// A damaged table met while the lock is held elsewhere is left where it stands (moving it is
// a change); the next change under the lock sets it aside.
TEST_F(ScoresFileTest, ADamagedTableIsSetAsideOnlyUnderTheLock) {
  Spit(Scores(), "starzap-scores 9\n");
  {
    const HeldLock other(Scores(), 5s);
    EXPECT_TRUE(file.Read().entries.empty());
    EXPECT_TRUE(NamesStarting(data, "scores.damaged-").empty());
  }
  EXPECT_NE(err.str().find("left in place for now, a new table begins"), std::string::npos)
      << err.str();
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(5)); }));
  EXPECT_EQ(NamesStarting(data, "scores.damaged-").size(), 1u);
}

// A link in the lock's place (dangling, or to a file elsewhere) is never followed: nothing is
// created or locked outside the folder, and the table is not written past it.
TEST_F(ScoresFileTest, ALinkInTheLocksPlaceIsNotFollowed) {
  Spit(Scores(), std::string(kScoresHeader) + "\n");
  const std::filesystem::path elsewhere = root / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_symlink(elsewhere / "planted", data / "scores.lock");
  EXPECT_TRUE(file.Read().entries.empty());
  EXPECT_FALSE(file.Change([](auto& t) { Add(t, Entry(5)); }));
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "planted"));
  EXPECT_TRUE(std::filesystem::is_symlink(data / "scores.lock"));
  EXPECT_EQ(Slurp(Scores()), std::string(kScoresHeader) + "\n");
  EXPECT_NE(err.str().find("scores.lock: a symbolic link stands there"), std::string::npos)
      << err.str();
}

TEST_F(ScoresFileTest, NoFolderAtAllReadsAsAnEmptyTableAndIsMadeOnTheFirstChange) {
  ASSERT_FALSE(std::filesystem::exists(data));
  EXPECT_TRUE(file.Read().entries.empty());
  EXPECT_TRUE(file.Change([](auto& t) { Add(t, Entry(5)); }));
  EXPECT_EQ(file.Read().entries, std::vector<ScoreEntry>{Entry(5)});
}

// A damaged line costs that line only: the rest is written back as the table at once, the
// original kept aside whole, and the read says it was not whole, with what it left out.
TEST_F(ScoresFileTest, ADamagedLineIsLeftOutAndTheRestWrittenBack) {
  const std::string sound = FormatScores({Entry(500), Entry(300)});
  const std::string bad = "100 10 0 10 2026-12-13T21:40:05Z 61300 1024x768 - n00b\r\n";
  Spit(Scores(), sound + bad);
  const TableRead read = file.Read();
  EXPECT_FALSE(read.whole);
  EXPECT_EQ(read.entries, (std::vector<ScoreEntry>{Entry(500), Entry(300)}));
  EXPECT_EQ(read.left_out, "100 10 0 10 2026-12-13T21:40:05Z 61300 1024x768 - n00b\r\n");
  EXPECT_EQ(Slurp(Scores()), sound);
  const auto aside = NamesStarting(data, "scores.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Slurp(data / aside[0]), sound + bad);
  EXPECT_EQ(err.str(), "starzap: " + Scores().string() + ": line 5: no rank; kept as " +
                           (data / aside[0]).string() + ", its 2 other games kept\n");
  EXPECT_TRUE(file.Read().whole);
}

// What a game could hand the table beyond what it reads back (a game paused for weeks) is
// not written: the table would be refused at the next start.
TEST_F(ScoresFileTest, AGameTheTableCouldNotReadBackIsNotWritten) {
  ASSERT_TRUE(file.Change([](auto& t) { Add(t, Entry(500)); }));
  ScoreEntry long_game = Entry(300);
  long_game.length_ms = 2764804405;
  const auto written = file.Change([&](auto& t) { Add(t, long_game); });
  ASSERT_TRUE(written);
  EXPECT_EQ(written->entries, std::vector<ScoreEntry>{Entry(500)});
  const TableRead read = file.Read();
  EXPECT_TRUE(read.whole);
  EXPECT_EQ(read.entries, std::vector<ScoreEntry>{Entry(500)});
  EXPECT_EQ(err.str(),
            "starzap: a game cannot enter the table: the game's length is out of bounds\n");
}

}  // namespace
}  // namespace store

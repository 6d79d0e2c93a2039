// The modes of what the store creates and replaces, under the umasks players run with.
#include "store/file_io.h"

#include <sys/stat.h>

#include "store/tests/temp_home.h"

namespace store {
namespace {

class FileModesTest : public testing::TempHome {
 protected:
  ~FileModesTest() override { ::umask(umask_before_); }
  static unsigned ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
  }
  const mode_t umask_before_ = ::umask(022);
};

// Folders the game makes are the player's alone whatever the umask (another user could
// otherwise plant files in them); a folder the player made keeps its mode.
TEST_F(FileModesTest, FoldersTheGameMakesAre0700AndOthersKeepTheirMode) {
  for (const mode_t mask : {0000, 0077, 0022}) {
    SCOPED_TRACE(mask);
    const std::filesystem::path made = root / ("umask" + std::to_string(mask));
    ASSERT_EQ(::mkdir(made.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(made.c_str(), 0755), 0);  // whatever umask the last case left
    ::umask(mask);
    ASSERT_EQ(MakeFolder(made / "share" / "starzap" / "games"), "");
    EXPECT_EQ(ModeOf(made), 0755u);
    EXPECT_EQ(ModeOf(made / "share"), 0700u);
    EXPECT_EQ(ModeOf(made / "share" / "starzap"), 0700u);
    EXPECT_EQ(ModeOf(made / "share" / "starzap" / "games"), 0700u);
    EXPECT_EQ(MakeFolder(made / "share"), "") << "a folder that stands is no failure";
  }
  Spit(root / "file", "");
  EXPECT_EQ(MakeFolder(root / "file"), "not a folder");
}

// A replaced file keeps the mode it had; a new one has the umask's, as any program's would.
TEST_F(FileModesTest, AReplacedFileKeepsItsModeAndANewOneHasTheUmasks) {
  struct Case {
    mode_t mask;
    int old_mode;  // -1: no file yet
    unsigned expected;
  };
  const Case cases[] = {
      {0000, -1, 0666},   {0077, -1, 0600},   {0022, -1, 0644},
      {0022, 0600, 0600}, {0000, 0640, 0640}, {0077, 0664, 0664},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mask) + " " + std::to_string(c.old_mode));
    const std::filesystem::path path = root / "settings.conf";
    std::filesystem::remove(path);
    if (c.old_mode >= 0) {
      Spit(path, "old\n");
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.old_mode)), 0);
    }
    ::umask(c.mask);
    ASSERT_EQ(WriteAtomically(path, "new\n"), "");
    EXPECT_EQ(Slurp(path), "new\n");
    EXPECT_EQ(ModeOf(path), c.expected);
  }
}

// A new file (the settings' template) is whole when it appears and never replaces what stands
// there, even what another program put there after the caller looked.
TEST_F(FileModesTest, ANewFileNeverReplacesAnything) {
  ::umask(0077);
  const std::filesystem::path path = root / "settings.conf";
  ASSERT_EQ(WriteNewFile(path, "first\n"), "");
  EXPECT_EQ(Slurp(path), "first\n");
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(WriteNewFile(path, "second\n"), "a file stands there already: File exists");
  EXPECT_EQ(Slurp(path), "first\n");
  std::filesystem::remove(path);
  std::filesystem::create_symlink(root / "elsewhere", path);
  EXPECT_NE(WriteNewFile(path, "third\n"), "");
  EXPECT_FALSE(std::filesystem::exists(root / "elsewhere"));
  EXPECT_EQ(NamesStarting(root, "settings.conf.new-").size(), 0u) << "no temporary file left";
}

}  // namespace
}  // namespace store

// A damaged file that stays where it stands, read without its lock or in a folder that will not
// let it move, is met again at every read: it is named once, with why it stays. (A file set
// aside is named by the tests of each of the player's files.)
#include "store/damaged_file.h"

#include <sys/mount.h>

#include <sstream>

#include "store/tests/temp_home.h"

namespace store {
namespace {

class DamagedFileTest : public testing::TempHome {};

TEST_F(DamagedFileTest, AFileThatStaysIsNamedOnceWithWhyItStays) {
  const struct {
    const char* folder;
    bool locked;
    const char* said;
  } cases[] = {
      {"unlocked", false, "left in place for now, a new table begins"},
      // Last: a machine that lets no test mount skips it.
      {"read-only", true, "it cannot be moved aside, a new table begins"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::filesystem::path folder = root / c.folder;
    const std::filesystem::path path = folder / "scores";
    if (c.locked) {
      // A read-only mount holds even against root.
      if (!MountTmpfs(folder, "size=64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
      Spit(path, "starzap-scores 9\n");
      ASSERT_EQ(::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    } else {
      Spit(path, "starzap-scores 9\n");
    }
    std::ostringstream err;
    Notices notices(err);
    for (int read = 0; read < 2; ++read) {
      const DamagedFile damaged(path, "line 1: no table of this version", c.locked);
      EXPECT_FALSE(damaged.Moved());
      damaged.Say(notices, "a new table begins");
    }
    EXPECT_EQ(err.str(),
              "starzap: " + path.string() + ": line 1: no table of this version; " + c.said + "\n");
    EXPECT_EQ(Slurp(path), "starzap-scores 9\n");
    EXPECT_TRUE(NamesStarting(folder, "scores.damaged-").empty());
  }
}

}  // namespace
}  // namespace store

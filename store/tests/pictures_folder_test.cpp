// The pictures folder as xdg-user-dir would name it, from a table of user-dirs.dirs files and
// environments.
#include "store/pictures_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "store/tests/temp_home.h"

namespace store {
namespace {

// PicturesDirIn is given the text of a user-dirs.dirs file and the home folder, so no disk is
// touched here. An empty result means the text sets no pictures folder, whether the line is
// missing, commented out or the file is empty.
TEST(PicturesDirIn, ReadsTheSettingAsTheShellWould) {
  struct Case {
    const char* name;
    const char* file;
    const char* value;
  };
  // In the escaped case the file holds $HOME/My\" Pics between quotes: $HOME becomes /h, the
  // backslash goes and the quote it guards stays in the name instead of ending the value.
  const Case cases[] = {
      {"under home", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/h/Bilder"},
      {"absolute", "XDG_PICTURES_DIR=\"/srv/pics\"", "/srv/pics"},
      {"escaped quote and space", "XDG_PICTURES_DIR=\"$HOME/My\\\" Pics\"", "/h/My\" Pics"},
      {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", ""},
      {"the last one wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"", "/h/B"},
      {"not set", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
      {"not quoted", "XDG_PICTURES_DIR=$HOME/Raw", "/h/Raw"},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PicturesDirIn(c.file, "/h"), c.value) << c.name;
}

class PicturesFolderTest : public testing::TempHome {
 protected:
  // The lookup answers like getenv, with nullptr for a name the map lacks, so the tester's real
  // environment plays no part. The pointers it hands out point into env, which is taken by value
  // and lives until the call returns.
  std::optional<std::filesystem::path> Find(std::map<std::string, std::string> env) {
    return PicturesFolder([&](const char* name) -> const char* {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  }
};

TEST_F(PicturesFolderTest, FollowsUserDirsThenTheEnvironmentThenFallsBackToPictures) {
  const std::string home = root.string(), config = (root / "config").string();
  struct Case {
    const char* name;
    const char* user_dirs;  // nullptr: no file
    std::map<std::string, std::string> env;
    std::string folder;
  };
  // A setting of "$HOME/" is how user-dirs.dirs turns a folder off, so it must not yield home
  // itself; like a relative setting, it ends at home + "/Pictures".
  const Case cases[] = {
      {"no file", nullptr, {{"HOME", home}}, home + "/Pictures"},
      {"file in ~/.config",
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       {{"HOME", home}},
       home + "/Bilder"},
      {"file in XDG_CONFIG_HOME",
       "XDG_PICTURES_DIR=\"$HOME/Images\"\n",
       {{"HOME", home}, {"XDG_CONFIG_HOME", config}},
       home + "/Images"},
      {"turned off: home itself",
       "XDG_PICTURES_DIR=\"$HOME/\"\n",
       {{"HOME", home}},
       home + "/Pictures"},
      {"relative", "XDG_PICTURES_DIR=\"Pics\"\n", {{"HOME", home}}, home + "/Pictures"},
      {"environment when the file is silent",
       "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
       {{"HOME", home}, {"XDG_PICTURES_DIR", "/srv/pics"}},
       "/srv/pics"},
  };
  for (const Case& c : cases) {
    // The cases share one root, so both places a file may stand are emptied first. Otherwise the
    // Bilder file of one case would still answer for a later one.
    std::filesystem::remove_all(root / ".config");
    std::filesystem::remove_all(root / "config");
    // The file is written where the case's environment points: root/config if XDG_CONFIG_HOME is
    // given, root/.config if not.
    const bool own_config = c.env.count("XDG_CONFIG_HOME") != 0;
    if (c.user_dirs)
      Spit((own_config ? root / "config" : root / ".config") / "user-dirs.dirs", c.user_dirs);
    const auto folder = Find(c.env);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(folder) << c.name;
    EXPECT_EQ(folder->string(), c.folder) << c.name;
  }
  // Without an absolute HOME there is nothing to hang the fallback on, so the answer is no folder
  // rather than a path relative to the working directory.
  EXPECT_FALSE(Find({})) << "no home";
  EXPECT_FALSE(Find({{"HOME", "relative"}})) << "a relative home";
}

TEST_F(PicturesFolderTest, AFolderInPlaceOfTheFileIsPassedOver) {
  // The path exists but is a directory, so a check for existence alone would not do; the answer
  // must be the same as with no file.
  std::filesystem::create_directories(root / ".config" / "user-dirs.dirs");
  EXPECT_EQ(Find({{"HOME", root.string()}}), root / "Pictures");
}

}  // namespace
}  // namespace store

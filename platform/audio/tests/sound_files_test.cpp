// Sound names are found in the working directory, else in the installed folder, and nothing
// but a plain file name is ever looked up there.
#include "platform/audio/sound_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace platform::audio {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh temporary tree, with "work" as the current directory and "installed"
// beside it, so relative names and the fallback folder resolve to files the test wrote itself. The
// current directory belongs to the whole process, so these tests cannot run on parallel threads of
// one process.
class SoundFilesTest : public ::testing::Test {
 protected:
  SoundFilesTest() {
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string,
    // not a literal.
    std::string pattern = (fs::temp_directory_path() / "starzap-sound-files-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "installed" / "sub");
    previous_ = fs::current_path();
    fs::current_path(root_ / "work");
  }
  ~SoundFilesTest() override {
    // Step out of the tree before deleting it; otherwise the process would be left in a removed
    // directory, and the next constructor's current_path() would fail.
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  void Write(const fs::path& file, const std::string& content = "sound") {
    std::ofstream(file, std::ios::binary) << content;
  }

  fs::path root_, previous_;
};

TEST_F(SoundFilesTest, WorkingDirectoryFirstThenTheInstalledFolder) {
  Write(root_ / "work" / "both.zunt");
  Write(root_ / "installed" / "both.zunt");
  Write(root_ / "installed" / "installed.zunt");
  Write(root_ / "installed" / "sub" / "nested.zunt");
  Write(root_ / "up.zunt");  // what "../up.zunt" would reach from the installed folder
  Write(root_ / "installed" / "..dots.zunt");
  const SoundFiles files(root_ / "installed");

  // A result equal to the name means the installed folder was not used. The nested, "../" and
  // "..dots" files do exist at or from that folder, so a lookup that let them through would return
  // a path under root_ and fail here.
  const struct {
    std::string name;
    fs::path found;
  } cases[] = {
      {"both.zunt", "both.zunt"},
      {"installed.zunt", root_ / "installed" / "installed.zunt"},
      {"nowhere.zunt", "nowhere.zunt"},
      {"sub/nested.zunt", "sub/nested.zunt"},
      {"../up.zunt", "../up.zunt"},
      {"..dots.zunt", "..dots.zunt"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files.Find(c.name), c.found) << "name \"" << c.name << "\"";
  }
}

TEST_F(SoundFilesTest, WithNoInstalledFolderOnlyTheWorkingDirectoryCounts) {
  Write(root_ / "installed" / "installed.zunt");
  EXPECT_EQ(SoundFiles("").Find("installed.zunt"), "installed.zunt");
}

TEST_F(SoundFilesTest, TheStampTellsAChangedFileFromAnUnchangedOne) {
  const fs::path file = root_ / "work" / "effect.zunt";
  EXPECT_FALSE(StampOf(file).exists);
  EXPECT_FALSE(StampOf(root_ / "work").exists);  // a folder is no sound file

  Write(file, "short");
  const FileStamp first = StampOf(file);
  EXPECT_TRUE(first.exists);
  EXPECT_EQ(first.size, 5);
  EXPECT_EQ(StampOf(file), first);

  // The length changes too, from 5 to 14 bytes, so the size alone can tell the two contents apart.
  Write(file, "a longer sound");
  EXPECT_NE(StampOf(file), first);
}

}  // namespace
}  // namespace platform::audio

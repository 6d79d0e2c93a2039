// Sound names are found in the working directory, else in the installed folder, and nothing
// but a plain file name is ever looked up there.
#include "platform/audio/sound_file_access.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace platform::audio {
namespace {

namespace fs = std::filesystem;

// Builds a small tree for each test, with a "work" folder made the current directory and an
// "installed" folder beside it, then checks which path Find picks, what the stamps compare and
// which files ReadSoundFile accepts. The current directory belongs to the whole process, so the
// destructor goes back to the previous one before it deletes the tree; otherwise later tests would
// be left standing in a deleted folder.
class SoundFilesTest : public ::testing::Test {
 protected:
  SoundFilesTest() {
    std::string pattern = (fs::temp_directory_path() / "starzap-sound-files-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "installed" / "sub");
    previous_ = fs::current_path();
    fs::current_path(root_ / "work");
  }
  ~SoundFilesTest() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  // Replaces whatever the file held. The stream is a temporary, so the content is flushed and the
  // file closed before Write returns.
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
  // A harmless name, yet it contains "..", so Find returns it as given although the installed
  // folder has it.
  Write(root_ / "installed" / "..dots.zunt");
  // Broken things in the working directory are still what the player put there.
  fs::create_symlink("loop.zunt", root_ / "work" / "loop.zunt");
  Write(root_ / "installed" / "loop.zunt");
  // The target does not exist, but the link does, and that is enough to keep the installed file of
  // the same name from being chosen.
  fs::create_symlink("nowhere", root_ / "work" / "dangling.zunt");
  Write(root_ / "installed" / "dangling.zunt");
  const SoundFiles files(root_ / "installed");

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
      {"loop.zunt", "loop.zunt"},
      {"dangling.zunt", "dangling.zunt"},
      {"", ""},
  };
  for (const auto& c : cases) {
    // The quotes make the case of the empty name visible in a failure message.
    EXPECT_EQ(files.Find(c.name), c.found) << "name \"" << c.name << "\"";
  }
}

TEST_F(SoundFilesTest, WithNoInstalledFolderOnlyTheWorkingDirectoryCounts) {
  Write(root_ / "installed" / "installed.zunt");
  // The file does exist in the installed folder, but an empty folder path turns that lookup off.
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
  // Stamping does not alter the stamp: two calls with no write between them agree.
  EXPECT_EQ(StampOf(file), first);

  // The size goes from 5 to 14 bytes, so the stamps differ even if both writes get the same
  // modification time.
  Write(file, "a longer sound");
  EXPECT_NE(StampOf(file), first);
}

TEST_F(SoundFilesTest, OnlyARegularFileOfSaneSizeIsRead) {
  const fs::path work = root_ / "work";
  Write(work / "good.zunt", "RIFF");
  Write(work / "empty.zunt", "");
  Write(work / "big.zunt", "");
  // One byte over the limit used below. Rounded up it is reported as 2 MB, so the message does not
  // say 1 MB is more than 1 MB.
  fs::resize_file(work / "big.zunt", (std::uintmax_t{1} << 20) + 1);
  fs::create_directory(work / "folder.zunt");
  ASSERT_EQ(::mkfifo((work / "pipe.zunt").c_str(), 0600), 0);
  fs::create_symlink("loop.zunt", work / "loop.zunt");
  fs::create_symlink("nowhere", work / "dangling.zunt");

  const struct {
    const char* name;
    std::string problem;
  } cases[] = {
      {"good.zunt", ""},
      {"missing.zunt", "no such file"},
      {"dangling.zunt", "no such file"},
      {"empty.zunt", "the file is empty"},
      {"big.zunt", "2 MB, more than the 1 MB a sound file may have"},
      {"folder.zunt", "a folder, not a sound file"},
      {"pipe.zunt", "a named pipe, not a sound file"},
      {"loop.zunt", "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    const SoundFileContents contents = ReadSoundFile(work / c.name, 1 << 20);
    EXPECT_EQ(contents.problem, c.problem) << c.name;
    // Bytes and problem exclude each other: a refused file hands back no bytes, an accepted one
    // has some.
    EXPECT_EQ(contents.bytes.empty(), !c.problem.empty()) << c.name;
  }
  EXPECT_EQ(ReadSoundFile(work / "good.zunt", 1 << 20).bytes,
            (std::vector<unsigned char>{'R', 'I', 'F', 'F'}));
}

TEST_F(SoundFilesTest, AHugeFileIsRefusedUnread) {
  const fs::path file = root_ / "work" / "huge.zunt";
  Write(file, "");
  fs::resize_file(file, std::uintmax_t{100} << 20);  // sparse: no 100 MB written
  // Called without a limit, so the default of 32 MB applies.
  EXPECT_EQ(ReadSoundFile(file).problem, "100 MB, more than the 32 MB a sound file may have");
}

TEST_F(SoundFilesTest, AnUnreadableFileSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const fs::path file = root_ / "work" / "locked.zunt";
  Write(file);
  // Takes the owner's right to read as well. The clean-up still works, since deleting a file needs
  // rights on its folder, not on the file.
  fs::permissions(file, fs::perms::none);
  EXPECT_EQ(ReadSoundFile(file).problem, "Permission denied");
}

}  // namespace
}  // namespace platform::audio

// The settings file on real files: written only when a value changes, a person's lines kept,
// bad lines named once with file and line, damage set aside.
#include "store/settings_file.h"

#include <sys/stat.h>

#include <sstream>

#include "store/tests/held_lock.h"
#include "store/tests/temp_home.h"

namespace store {
namespace {

using testing::HeldLock;
using namespace std::chrono_literals;

class SettingsFileTest : public testing::TempHome {
 protected:
  std::filesystem::path Conf() const { return config / "settings.conf"; }
  std::ostringstream err;
  Notices notices{err};
  SettingsFile file{config, notices};
};

TEST_F(SettingsFileTest, NoFileReadsAsNothingAndSavingTheSameValuesAgainWritesNothing) {
  EXPECT_TRUE(file.Read().empty());
  ASSERT_TRUE(file.Save({{"music", "off"}}));
  EXPECT_EQ(file.Read(), (SettingValues{{"music", {"off", 3}}}));
  const auto written = std::filesystem::last_write_time(Conf());
  struct stat before {};
  ::stat(Conf().c_str(), &before);
  ASSERT_TRUE(file.Save({{"music", "off"}}));
  struct stat after {};
  ::stat(Conf().c_str(), &after);
  EXPECT_EQ(before.st_ino, after.st_ino) << "an unchanged file is not replaced";
  EXPECT_EQ(std::filesystem::last_write_time(Conf()), written);
}

TEST_F(SettingsFileTest, BadLinesAndValuesAreNamedOnceWithFileAndLineAndTheRestApplies) {
  Spit(Conf(), "starzap-settings 1\nmusic = off\nloud music\nplanets = sometimes\n");
  const SettingValues read{{"music", {"off", 2}}, {"planets", {"sometimes", 4}}};
  EXPECT_EQ(file.Read(), read);
  EXPECT_EQ(file.Read(), read);
  file.NameBadValue("planets", read.at("planets"), "\"planets\" is on or off; ignored");
  file.NameBadValue("planets", read.at("planets"), "\"planets\" is on or off; ignored");
  const std::string at = "starzap: " + Conf().string();
  EXPECT_EQ(err.str(), at + ": line 3: not a setting such as \"music = off\"; ignored\n" + at +
                           ": line 4: \"planets\" is on or off; ignored\n");
  // A save keeps the bad lines for their author to mend.
  ASSERT_TRUE(file.Save({{"effects", "off"}}));
  EXPECT_EQ(Slurp(Conf()),
            "starzap-settings 1\nmusic = off\nloud music\nplanets = sometimes\neffects = off\n");
}

// What a person wrote from the README, without the first line, is obeyed and kept, the line
// added at the next save; a file that is no text is kept aside and the settings start afresh.
TEST_F(SettingsFileTest, AFileWithoutItsFirstLineIsObeyedAndOneOfNoTextIsKeptAside) {
  Spit(Conf(), "key_left = a\n");
  EXPECT_EQ(file.Read(), (SettingValues{{"key_left", {"a", 1}}}));
  ASSERT_TRUE(file.Save({{"music", "off"}}));
  EXPECT_EQ(Slurp(Conf()), "starzap-settings 1\nkey_left = a\nmusic = off\n");
  EXPECT_EQ(err.str(), "");

  const std::string junk("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  Spit(Conf(), junk);
  EXPECT_TRUE(file.Read().empty());
  const auto aside = NamesStarting(config, "settings.conf.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Slurp(config / aside[0]), junk);
  EXPECT_NE(err.str().find("binary data, not text; kept as"), std::string::npos) << err.str();
  EXPECT_EQ(notices.TakeUnshown().size(), 1u) << "the notice goes to the window too";
  EXPECT_TRUE(notices.TakeUnshown().empty()) << "once";
}

// The template is written where no file stands, and never over one: a player's file, a link
// (even to nothing), or a folder.
TEST_F(SettingsFileTest, TheTemplateIsWrittenOnlyWhereNothingStands) {
  const std::string tmpl = SettingsTemplate({"music = on"});
  ASSERT_TRUE(file.WriteTemplate(tmpl));
  EXPECT_EQ(Slurp(Conf()), tmpl);
  EXPECT_TRUE(file.Read().empty());

  Spit(Conf(), "music = off\n");
  ASSERT_TRUE(file.WriteTemplate(tmpl));
  EXPECT_EQ(Slurp(Conf()), "music = off\n");

  std::filesystem::remove(Conf());
  std::filesystem::create_symlink(root / "dotfiles" / "starzap.conf", Conf());
  ASSERT_TRUE(file.WriteTemplate(tmpl));
  EXPECT_TRUE(std::filesystem::is_symlink(Conf()));
  EXPECT_FALSE(std::filesystem::exists(root / "dotfiles"));

  std::filesystem::remove(Conf());
  std::filesystem::create_directory(Conf());
  ASSERT_TRUE(file.WriteTemplate(tmpl));
  EXPECT_TRUE(std::filesystem::is_directory(Conf()));
  EXPECT_TRUE(NamesStarting(config, "settings.conf.new-").empty());
  EXPECT_EQ(err.str(), "");
}

// Another game holding the lock for good: the template waits only a little, writes nothing.
TEST_F(SettingsFileTest, ALockHeldElsewhereLeavesNoTemplate) {
  std::filesystem::create_directories(config);
  const HeldLock other(Conf(), 5s);
  EXPECT_FALSE(file.WriteTemplate(SettingsTemplate({"music = on"})));
  EXPECT_FALSE(std::filesystem::exists(Conf()));
  EXPECT_NE(err.str().find(".lock is held by another process"), std::string::npos) << err.str();
}

TEST_F(SettingsFileTest, AFifoInItsPlaceNeitherBlocksNorStops) {
  std::filesystem::create_directories(config);
  ASSERT_EQ(::mkfifo(Conf().c_str(), 0644), 0);
  EXPECT_TRUE(file.Read().empty());
  EXPECT_TRUE(file.Save({{"music", "on"}}));
  EXPECT_EQ(file.Read(), (SettingValues{{"music", {"on", 3}}}));
}

TEST_F(SettingsFileTest, AReadOnlyFolderKeepsTheOldFileAndSaysSoOnce) {
  ASSERT_TRUE(file.Save({{"music", "off"}}));
  const std::string before = Slurp(Conf());
  const std::filesystem::path copy = root / "copy";
  std::filesystem::copy(config, copy);
  std::filesystem::remove_all(config);
  if (!MountTmpfs(config, "size=64k")) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  std::filesystem::copy(copy, config);
  ASSERT_EQ(::mount("tmpfs", config.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
  EXPECT_FALSE(file.Save({{"music", "on"}}));
  EXPECT_FALSE(file.Save({{"planets", "on"}}));
  EXPECT_EQ(Slurp(Conf()), before);
  const std::string said = err.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A settings file kept in a dotfiles folder and linked in stays a link, its target changed in
// place of the link and its mode kept.
TEST_F(SettingsFileTest, ALinkedFileStaysALinkToItsChangedTarget) {
  const std::filesystem::path dotfiles = root / "dotfiles";
  Spit(dotfiles / "starzap.conf", "starzap-settings 1\nmusic = on\n");
  std::filesystem::permissions(dotfiles / "starzap.conf", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write);
  std::filesystem::create_directories(config);
  std::filesystem::create_symlink("../../dotfiles/starzap.conf", Conf());
  ASSERT_TRUE(file.Save({{"music", "off"}}));
  EXPECT_TRUE(std::filesystem::is_symlink(Conf()));
  EXPECT_EQ(Slurp(dotfiles / "starzap.conf"), "starzap-settings 1\nmusic = off\n");
  struct stat target {};
  ASSERT_EQ(::stat(Conf().c_str(), &target), 0);
  EXPECT_EQ(target.st_mode & 07777, 0600u);
  EXPECT_TRUE(NamesStarting(dotfiles, "starzap.conf.new-").empty());
  EXPECT_EQ(err.str(), "");
}

// Read as the game starts: a lock held elsewhere is said and not waited for; a save waits
// only a little, then gives up and says so, leaving the file as it was.
TEST_F(SettingsFileTest, ALockHeldElsewhereHoldsNoReadAndASaveOnlyALittle) {
  Spit(Conf(), "starzap-settings 1\nmusic = off\n");
  const HeldLock other(Conf(), 5s);
  EXPECT_EQ(file.Read(), (SettingValues{{"music", {"off", 2}}}));
  EXPECT_FALSE(file.Save({{"music", "on"}}));
  ASSERT_TRUE(other.StillHeld()) << "waited for the other holder to let go";
  EXPECT_EQ(Slurp(Conf()), "starzap-settings 1\nmusic = off\n");
  EXPECT_EQ(err.str(), "starzap: " + Conf().string() +
                           ".lock is held by another process; the settings are read without it\n"
                           "starzap: cannot keep settings in " +
                           Conf().string() + " (" + Conf().string() +
                           ".lock is held by another process)\n");
}

}  // namespace
}  // namespace store

// The caption faces are taken where their package installs them, or found by family through
// fontconfig, in the weight asked for, and a missing family is told apart from the substitute
// fontconfig offers instead.
#include "platform/font_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {
namespace {

// Checks three ways to reach the caption faces: FindFontFiles by family name, PackagedCaptionFiles
// by folder, and FontFiles, which hands a face out by weight. Both lookups return two entries, the
// regular face first and the bold one second. The tests by family and by weight need Liberation
// Sans on the machine, while the folder test builds its own directory. EndsWith compares only the
// tail of a path, so the tests hold wherever the fonts are installed; its size check comes first
// because the unsigned subtraction would wrap for a text shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(FindFontFiles, FindsTheCaptionFamilyInBothWeights) {
  const std::array<FontFile, 2> files = FindFontFiles("Liberation Sans");
  const struct {
    const FontFile& file;
    const char* file_name;
  } cases[] = {
      {files[0], "/LiberationSans-Regular.ttf"},
      {files[1], "/LiberationSans-Bold.ttf"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(EndsWith(c.file.path, c.file_name)) << c.file.path;
    EXPECT_EQ(c.file.family, "Liberation Sans");
    EXPECT_TRUE(c.file.asked_family) << c.file.path;
  }
}

TEST(FindFontFiles, AMissingFamilyIsASubstituteNotAMatch) {
  const std::array<FontFile, 2> files = FindFontFiles("Starzap No Such Family");
  for (const FontFile& file : files) {
    EXPECT_FALSE(file.asked_family) << file.path;
    EXPECT_NE(file.family, "Starzap No Such Family");
  }
}

TEST(PackagedCaptionFiles, TakesBothFacesOnlyWhenBothAreThere) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "starzap-packaged-fonts";
  const struct {
    std::vector<std::string> files;
    bool taken;
  } cases[] = {
      {{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}, true},
      {{"LiberationSans-Regular.ttf"}, false},
      {{"LiberationSans-Bold.ttf"}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty folder. The first case leaves both faces behind, and they
    // would make the one-file cases look complete.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The files hold only a word and no font data, so the first case passes only if presence alone
    // decides.
    for (const std::string& file : c.files) std::ofstream(folder / file) << "face";
    const std::array<FontFile, 2> found = PackagedCaptionFiles(folder.string());
    SCOPED_TRACE(c.files.size());
    if (!c.taken) {
      // Left to fontconfig.
      EXPECT_TRUE(found[0].path.empty() && found[1].path.empty());
      continue;
    }
    EXPECT_EQ(found[0].path, (folder / "LiberationSans-Regular.ttf").string());
    EXPECT_EQ(found[1].path, (folder / "LiberationSans-Bold.ttf").string());
    for (const FontFile& file : found) {
      EXPECT_EQ(file.family, kCaptionFamily);
      EXPECT_TRUE(file.asked_family);
    }
  }
  std::filesystem::remove_all(folder);
}

// True asks for the bold face, false for the regular one.
TEST(FontFiles, HandsOutTheCaptionFacesByWeight) {
  FontFiles files;
  EXPECT_TRUE(EndsWith(files.Get(true).path, "/LiberationSans-Bold.ttf"));
  EXPECT_TRUE(EndsWith(files.Get(false).path, "/LiberationSans-Regular.ttf"));
}

}  // namespace
}  // namespace platform

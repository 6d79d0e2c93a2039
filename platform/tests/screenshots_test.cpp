// Screenshots saved beside the game's thread: the PNG decodes to the frame, a second one in the
// same second keeps the first, and a folder that cannot be had is said, in the note and on
// standard error.
#include "platform/screenshots.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/tests/sdl_fixture.h"

namespace platform {
namespace {

// The initialiser is the point here, not the pointer: it registers the environment during static
// initialisation, so the font engine is running before the first test builds its Fonts. GoogleTest
// owns the object and deletes it.
const auto* const kFontEngine =
    ::testing::AddGlobalTestEnvironment(new platform::testing::FontEngine);

class ScreenshotsTest : public ::testing::Test {
 protected:
  ScreenshotsTest() {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "starzap-test-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    note.SetWindowWidth(1024);
  }
  ~ScreenshotsTest() override { std::filesystem::remove_all(root); }

  // Reports until nothing is under way.
  void Finish(Screenshots& shots) {
    // At most 500 waits of 10 ms, about five seconds: a save that never ends fails the check below
    // instead of hanging the run.
    for (int tries = 0; shots.Busy() && tries < 500; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      shots.Report(note, now);
    }
    EXPECT_FALSE(shots.Busy());
  }
  // Lists whatever lies in the folder, not just names ending in .png, so a leftover temporary file
  // raises the count. With the error code, a folder that does not exist gives an empty list rather
  // than an exception. Directory order is unspecified, hence the sort.
  std::vector<std::filesystem::path> Pngs() const {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& item : std::filesystem::directory_iterator(root / "Starzap", ignored))
      files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  std::filesystem::path root;
  // Never advances, so each Report sees the same moment however long the save takes.
  std::int64_t now = 1000;
  // Declared before the note, which is built from it.
  Fonts fonts;
  FadingNote note{fonts, [](const scene::PixelRect&) {}};
};

TEST(ScreenshotName, IsTheDateAndTimeWithACountForMoreInOneSecond) {
  std::tm at{};
  // std::tm counts years from 1900 and months from 0, so month 11 must come out as 12.
  at.tm_year = 2026 - 1900;
  at.tm_mon = 11;
  at.tm_mday = 4;
  at.tm_hour = 9;
  at.tm_min = 5;
  at.tm_sec = 7;
  EXPECT_EQ(ScreenshotName(at), "starzap-2026-12-04-09-05-07.png");
  EXPECT_EQ(ScreenshotName(at, 2), "starzap-2026-12-04-09-05-07-2.png");
}

TEST_F(ScreenshotsTest, SavesAPngOfTheFrameAndKeepsAnEarlierOneOfTheSameSecond) {
  Screenshots shots([this] { return std::optional(root); });
  SurfacePtr frame = testing::Offscreen(320, 200, 0x102030);
  // Covers x 10 to 14 and y 20 to 24: (12, 22) below lies inside it, (100, 100) outside.
  const SDL_Rect spot{10, 20, 5, 5};
  SDL_FillRect(frame.get(), &spot, 0xFF8000);
  ::testing::internal::CaptureStderr();
  // Save takes ownership of its surface, so each call gets a copy. Should the second turn between
  // the two calls, two files are still expected.
  shots.Save(SurfacePtr(SDL_DuplicateSurface(frame.get())));
  shots.Save(SurfacePtr(SDL_DuplicateSurface(frame.get())));
  Finish(shots);
  const std::string error = ::testing::internal::GetCapturedStderr();

  // Two pictures and no temporary file left beside them.
  const auto files = Pngs();
  ASSERT_EQ(files.size(), 2u);
  for (const auto& file : files) {
    EXPECT_NE(error.find("starzap: screenshot saved as " + file.string() + "\n"), std::string::npos)
        << error;
  }
  EXPECT_TRUE(note.Showing());
  EXPECT_TRUE(note.Text().starts_with("Screenshot saved as ")) << note.Text();
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    SurfacePtr decoded(IMG_Load(file.c_str()));
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    // PixelAt reads 32-bit XRGB words, and the decoder may choose another layout.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_XRGB8888, 0));
    EXPECT_EQ(pixels->w, 320);
    EXPECT_EQ(pixels->h, 200);
    EXPECT_EQ(testing::PixelAt(pixels.get(), 12, 22), 0xFF8000u);
    EXPECT_EQ(testing::PixelAt(pixels.get(), 100, 100), 0x102030u);
  }
}

TEST_F(ScreenshotsTest, WhatCannotBeSavedIsSaid) {
  // A plain file of this name keeps a folder from being made there. Just the second case meets it.
  std::ofstream(root / "Starzap") << "a file where the folder goes";
  struct Case {
    const char* name;
    Screenshots::PicturesLookup pictures;
    bool frame;
  };
  const Case cases[] = {
      {"no home", [] { return std::optional<std::filesystem::path>(); }, true},
      {"a file in the folder's place", [this] { return std::optional(root); }, true},
      {"no frame", [this] { return std::optional(root / "elsewhere"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the last case's message, so that a note showing below belongs to this one.
    note.Hide();
    Screenshots shots(c.pictures);
    ::testing::internal::CaptureStderr();
    shots.Save(c.frame ? testing::Offscreen(8, 8, 0) : nullptr);
    Finish(shots);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(error.starts_with("starzap: screenshot not saved: ")) << error;
    EXPECT_TRUE(note.Showing());
    EXPECT_TRUE(note.Text().starts_with("Screenshot not saved: ")) << note.Text();
  }
  // The case without a frame must not leave an empty folder behind.
  EXPECT_FALSE(std::filesystem::exists(root / "elsewhere" / "Starzap"));
}

}  // namespace
}  // namespace platform

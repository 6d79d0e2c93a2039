// Starts SDL's video (the dummy driver, chosen by the tests' environment) and the font engine
// once for the whole test program.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

class Video : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  }
  void TearDown() override {
    TTF_Quit();
    SDL_Quit();
  }
};

[[maybe_unused]] const auto* const kVideo = ::testing::AddGlobalTestEnvironment(new Video);

}  // namespace
}  // namespace platform

// SDL's start leaves the environment as it found it.
#include "platform/sdl_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

// SDL's video starts without X's compose table; whatever the game starts later gets the
// player's own back, or none if there was none.
TEST(SdlSession, LeavesThePlayersComposeFileAsItFoundIt) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const char* own : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
    SCOPED_TRACE(own ? own : "none set");
    if (own) {
      ::setenv("XCOMPOSEFILE", own, 1);
    } else {
      ::unsetenv("XCOMPOSEFILE");
    }
    {
      const SdlSession session;
      ASSERT_TRUE(session.Ok());
      const char* after = std::getenv("XCOMPOSEFILE");
      EXPECT_EQ(after ? std::string(after) : "(none)", own ? own : "(none)");
    }
  }
  ::unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace platform

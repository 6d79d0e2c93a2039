// The window and parts of a game's platform, which the game never reaches, for the tests that
// drive them themselves.
#pragma once

#include "platform/game_platform.h"

namespace platform {

struct GamePlatformInside {
  // These need Ok().
  static Window& GameWindow(GamePlatform& platform) { return *platform.window_; }
  static WindowParts& Parts(GamePlatform& platform) { return *platform.parts_; }
};

}  // namespace platform

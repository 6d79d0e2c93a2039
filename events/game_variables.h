// The variables the handlers share beside the scene's objects.
#pragma once

#include <cstdint>
#include <string>

#include "events/platform.h"

namespace events {

struct GameVariables {
  std::string HitSoundFile;
  std::string ShotSoundFile;
  POINT CursorPos;
  // With a calm frame: the frame keeps its colours until this time of the clock.
  std::int64_t CalmFrameUntilMs = 0;
};

}  // namespace events

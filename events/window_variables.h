// The window's own variables, shared by the handlers.
#pragma once

#include <string>

#include "events/platform.h"

namespace events {

struct WindowVariables {
  std::string HitSoundFile;
  std::string ShotSoundFile;
  POINT CursorPos;
};

}  // namespace events

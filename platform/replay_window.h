// A replay shown in the real window: the journal's lines come at their own pace or faster on
// the game's own event loop, frames are presented meanwhile, and the game's boxes open and
// close in the window as they did. A caption over the field and the window's title say it is
// a replay.
#pragma once

#include "events/journal_replay.h"
#include "platform/game_platform.h"
#include "platform/window.h"

namespace platform {

// The player's keys and clicks are not the game's during a replay: only closing the window or
// Escape (which stop it), P or Pause (pause and resume), 1, 2, 4 and 8 (that many times the
// recorded pace), the window's own keys (F11, F12) and the desktop's doings are heard.
events::ReplayHooks WindowedReplayHooks(Window& window, WindowParts& parts);

}  // namespace platform

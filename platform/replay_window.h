// A replay shown in the real window: the journal's lines come at their own pace, frames are
// presented meanwhile, and the game's boxes open and close in the window as they did.
#pragma once

#include "events/clock.h"
#include "events/replay.h"
#include "platform/game_platform.h"
#include "platform/window.h"

namespace platform {

// The player's keys and clicks are not the game's during a replay: only closing the window or
// Escape (which stop it), F12 (a screenshot) and the desktop's exposures are heard.
events::ReplayHooks WindowedReplayHooks(Window& window, WindowParts& parts,
                                        const events::Clock& clock);

}  // namespace platform

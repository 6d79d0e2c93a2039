// The desktop session's end (SIGHUP) ends the game as SIGTERM does.
#pragma once

namespace platform {

// SDL turns SIGTERM and SIGINT into a quit event, so the game ends cleanly; a hang-up would
// kill it outright. Call once SDL is started.
void EndOnHangUp();

}  // namespace platform

// A game in the window: played live, recorded as it goes, or a journal replayed at its own
// pace. Each gives the program's exit status: 0, or 2 when a journal failed on the way.
#pragma once

#include <fstream>
#include <istream>
#include <string>

#include "app/command_line.h"
#include "events/clock.h"
#include "events/comfort.h"
#include "game/records/player_records.h"
#include "platform/game_platform.h"
#include "scene/form.h"

namespace app {

// The journal, checked and opened, replayed in the platform's window; its report on standard
// output. Headless: no window, no sound, none of the player's settings, as fast as it goes.
int ReplayInWindow(scene::Form& form, const events::Comfort& comfort,
                   platform::GamePlatform& platform, std::istream& journal,
                   const std::string& journal_name);
int ReplayHeadless(std::istream& journal, const std::string& journal_name);

// A live game, recorded as it is played: into `record` if it is open (the report then goes to
// standard output), else kept for the player. With play_again on and no `record`, OK on the
// game-over box plays another game in the same window, each kept on its own.
int Play(scene::Form& form, const events::Comfort& comfort, platform::GamePlatform& platform,
         const events::Clock& clock, const CommandLine& command_line, std::ofstream& record,
         game::PlayerRecords& records);

}  // namespace app

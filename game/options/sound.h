// The sound at start-up, and the music and effects switches of the menu.
#pragma once

#include "events/program.h"

namespace game {

// Start-up: gives the music player its file and names the two effect files, errors ignored.
void Form_Load(events::Program& program);
// Stops or starts the music player; a failing player call never keeps the caption from
// changing.
void Label3_Click(events::Program& program);
// Empties or restores the two effect file names the firing handler plays.
void Label9_Click(events::Program& program);

}  // namespace game

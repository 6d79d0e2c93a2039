// The menu's window commands: Minimize, the see-through mode switch and Exit.
#pragma once

#include "events/program.h"

namespace game {

// Flips the pause switch, then minimizes the window.
void Label12_Click(events::Program& program);
// Switches the see-through, click-through window style on and off.
void Label21_Click(events::Program& program);
// Ends the program at once, with no question.
void Label4_Click(events::Program& program);

}  // namespace game

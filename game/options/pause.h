// Pausing and resuming the game from the menu.
#pragma once

#include "events/program.h"

namespace game {

// Stops or restarts the enemy's fall, hides or shows both ships and sets both players' pause
// flag. Nothing else stops: stars, planets, the beam and the keyboard go on.
void Label10_Click(events::Program& program);

}  // namespace game

// The two planets and the moon drifting down with their speed labels, and the menu switch
// that hides and shows them.
#pragma once

#include "events/program.h"

namespace game {

// Move a body one step, or bring it back above the top edge once it has left the window.
void Timer16_Timer(events::Program& program);
void Timer18_Timer(events::Program& program);
void Timer20_Timer(events::Program& program);
// Give a body that has just come back a new random speed, once.
void Timer17_Timer(events::Program& program);
void Timer19_Timer(events::Program& program);
void Timer21_Timer(events::Program& program);
void Label8_Click(events::Program& program);

}  // namespace game

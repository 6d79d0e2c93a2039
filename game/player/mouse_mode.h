// Steering the ship by the mouse pointer, and the pointer readout under the menu.
#pragma once

#include <cstdint>

#include "events/program.h"

namespace game {

// Switches mouse mode: "Enable Mouse Mode" / "Disable Mouse Mode".
void Label22_Click(events::Program& program);
// Puts the ship's left edge under the pointer's screen position.
void Timer23_Timer(events::Program& program);
// Shows the pointer's screen position; the event's own arguments are not used.
void Form_MouseMove(events::Program& program, std::int16_t button, std::int16_t shift, float x,
                    float y);

}  // namespace game

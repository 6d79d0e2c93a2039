// The beam timer: a shot's beam shows until the timer's next tick.
#pragma once

#include "events/program.h"

namespace game {

// Hides the beam and the shot line and switches the beam timer off.
void Timer1_Timer(events::Program& program);

}  // namespace game

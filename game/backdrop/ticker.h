// The instruction line that slides once across the window at start-up.
#pragma once

#include "events/program.h"

namespace game {

void Timer22_Timer(events::Program& program);

}  // namespace game

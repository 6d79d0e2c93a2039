// The enemy ship's fall, faster the higher the score, and its getting through.
#pragma once

#include "events/program.h"

namespace game {

// One step of the fall, or, once the enemy is past the bottom, parks it and starts the end.
void Timer2_Timer(events::Program& program);

}  // namespace game

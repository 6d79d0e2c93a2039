// The star field: eight stars, each falling on its own timer.
#pragma once

#include "events/program.h"

namespace game {

void Timer3_Timer(events::Program& program);
void Timer4_Timer(events::Program& program);
void Timer5_Timer(events::Program& program);
void Timer6_Timer(events::Program& program);
void Timer7_Timer(events::Program& program);
void Timer8_Timer(events::Program& program);
void Timer9_Timer(events::Program& program);
void Timer10_Timer(events::Program& program);

}  // namespace game

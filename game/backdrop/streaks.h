// The streaks: four short vertical lines, each falling on its own timer.
#pragma once

#include "events/program.h"

namespace game {

void Timer12_Timer(events::Program& program);
void Timer13_Timer(events::Program& program);
void Timer14_Timer(events::Program& program);
void Timer15_Timer(events::Program& program);

}  // namespace game

// The frame at the left edge, flickering through random colours.
#pragma once

#include "events/program.h"

namespace game {

void Timer24_Timer(events::Program& program);

}  // namespace game

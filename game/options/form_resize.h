// The window's resize handling: the ship and the nebula follow the window's size.
#pragma once

#include "events/program.h"

namespace game {

void Form_Resize(events::Program& program);

}  // namespace game

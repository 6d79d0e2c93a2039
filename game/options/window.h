// The window's resize handling and its three commands: minimize, see-through mode, exit.
#pragma once

#include "events/program.h"

namespace game {

void Form_Resize(events::Program& program);

}  // namespace game

// The rank ladder: the rank label follows every change of the score caption.
#pragma once

#include "events/program.h"

namespace game {

// Sets the rank from the score's range; below -25 the game is over.
void Label1_Change(events::Program& program);

}  // namespace game

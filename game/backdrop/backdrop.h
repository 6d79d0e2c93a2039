// Stars, streaks, the colour-cycling frame and the instruction ticker.
#pragma once

#include "events/handlers.h"

namespace game {

// Fills in this subsystem's handlers.
void BindBackdrop(events::Handlers& handlers);

}  // namespace game

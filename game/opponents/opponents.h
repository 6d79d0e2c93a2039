// The enemy ship's descent and the drifting planets.
#pragma once

#include "events/handlers.h"

namespace game {

// Fills in this subsystem's handlers.
void BindOpponents(events::Handlers& handlers);

}  // namespace game

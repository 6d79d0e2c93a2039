// The enemy ship's descent and the drifting planets.
#pragma once

#include "events/handlers.h"

namespace game {

// Fills in this subsystem's handlers.
void BindDescent(events::Handlers& handlers);
void BindPlanets(events::Handlers& handlers);
void BindOpponents(events::Handlers& handlers);

}  // namespace game

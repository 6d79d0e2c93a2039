// Ship control and firing, the beam's timeout, mouse mode and the pointer readout.
#pragma once

#include "events/handlers.h"

namespace game {

// Fills in this subsystem's handlers.
void BindFiring(events::Handlers& handlers);
void BindMouseMode(events::Handlers& handlers);
void BindPlayer(events::Handlers& handlers);

}  // namespace game

// The options menu, music and effects, pause, and the window and its commands.
#pragma once

#include "events/handlers.h"

namespace game {

// Fills in this subsystem's handlers.
void BindOptions(events::Handlers& handlers);

}  // namespace game

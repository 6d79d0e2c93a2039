// The rank ladder over the score and the game-over message.
#pragma once

#include "events/handlers.h"

namespace game {

// Fills in this subsystem's handlers.
void BindScore(events::Handlers& handlers);

}  // namespace game

// The game: every handler of the window, each bound to its object's event.
#pragma once

#include "events/handlers.h"

namespace game {

events::Handlers GameHandlers();

}  // namespace game

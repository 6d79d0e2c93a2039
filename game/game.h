// The game: every handler of the window, bound by name.
#pragma once

#include "events/handlers.h"

namespace game {

events::Handlers GameHandlers();

}  // namespace game

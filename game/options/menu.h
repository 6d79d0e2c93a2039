// The options menu: its commands, named once.
#pragma once

#include "events/menu.h"

namespace game {

// The eight commands top to bottom. The platform reads it for the column that keeps taking
// clicks in see-through mode, and a pad's Start runs the one that pauses.
events::Menu Menu();

}  // namespace game

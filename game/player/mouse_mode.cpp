// (to come)
#include "game/player/player.h"

namespace game {

void BindMouseMode(events::Handlers&) {}

}  // namespace game

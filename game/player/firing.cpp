// (to come)
#include "game/player/player.h"

namespace game {

void BindFiring(events::Handlers&) {}

}  // namespace game

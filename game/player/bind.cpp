// Binds this subsystem's handlers by name.
#include "game/player/player.h"

namespace game {

void BindPlayer(events::Handlers& handlers) {
  BindFiring(handlers);
  BindMouseMode(handlers);
}

}  // namespace game

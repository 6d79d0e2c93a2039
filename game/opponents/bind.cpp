// Binds this subsystem's handlers by name.
#include "game/opponents/opponents.h"

namespace game {

void BindOpponents(events::Handlers& handlers) {
  BindDescent(handlers);
  BindPlanets(handlers);
}

}  // namespace game

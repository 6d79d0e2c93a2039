// Binds this subsystem's handlers by name.
#include "game/opponents/opponents.h"

namespace game {

void BindOpponents(events::Handlers&) {}

}  // namespace game

// Binds this subsystem's handlers by name.
#include "game/backdrop/backdrop.h"

namespace game {

void BindBackdrop(events::Handlers&) {}

}  // namespace game

// (to come)
#include "game/opponents/opponents.h"

namespace game {

void BindDescent(events::Handlers&) {}

}  // namespace game

// (to come)
#include "game/opponents/opponents.h"

namespace game {

void BindPlanets(events::Handlers&) {}

}  // namespace game

// Binds this subsystem's handlers by name.
#include "game/score/score.h"

namespace game {

void BindScore(events::Handlers&) {}

}  // namespace game

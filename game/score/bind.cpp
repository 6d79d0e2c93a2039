// Binds this subsystem's handlers by name.
#include "game/score/game_over.h"
#include "game/score/rank.h"
#include "game/score/score.h"

namespace game {

void BindScore(events::Handlers& handlers) {
  handlers.Label1_Change = Label1_Change;
  handlers.Timer11_Timer = Timer11_Timer;
}

}  // namespace game

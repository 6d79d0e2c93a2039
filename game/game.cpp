// Gathers the handlers of every subsystem into the window's one table.
#include "game/game.h"

#include "game/backdrop/backdrop.h"
#include "game/opponents/opponents.h"
#include "game/options/menu.h"
#include "game/options/options.h"
#include "game/player/player.h"
#include "game/score/score.h"

namespace game {

events::Handlers GameHandlers() {
  events::Handlers handlers;
  BindPlayer(handlers);
  BindOpponents(handlers);
  BindScore(handlers);
  BindBackdrop(handlers);
  BindOptions(handlers);
  handlers.menu = Menu();
  return handlers;
}

}  // namespace game

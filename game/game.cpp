// The window's one table of handlers, filled from the game's functions of the same names.
#include "game/game.h"

#include "game/backdrop/frame_colours.h"
#include "game/backdrop/stars.h"
#include "game/backdrop/streaks.h"
#include "game/backdrop/ticker.h"
#include "game/opponents/descent.h"
#include "game/opponents/planets.h"
#include "game/options/form_resize.h"
#include "game/options/menu.h"
#include "game/options/pause.h"
#include "game/options/sound.h"
#include "game/options/window_commands.h"
#include "game/player/beam_timeout.h"
#include "game/player/firing.h"
#include "game/player/mouse_mode.h"
#include "game/score/game_over.h"
#include "game/score/rank.h"

namespace game {

events::Handlers GameHandlers() {
  events::Handlers handlers;
  handlers.Form_KeyDown = Form_KeyDown;
  handlers.Form_MouseMove = Form_MouseMove;
  // A handler named in the list that the game does not define does not compile.
#define GAME_HANDLER(object, event) handlers.object##_##event = object##_##event;
  EVENTS_PLAIN_HANDLERS(GAME_HANDLER)
#undef GAME_HANDLER
  handlers.menu = Menu();
  return handlers;
}

}  // namespace game

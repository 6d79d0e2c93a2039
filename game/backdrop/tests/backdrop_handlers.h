// The backdrop's handlers alone: the stars, the streaks and the frame draw from one generator,
// so their tests play them together, as the game does.
#pragma once

#include "events/handlers.h"
#include "game/backdrop/frame_colours.h"
#include "game/backdrop/stars.h"
#include "game/backdrop/streaks.h"
#include "game/backdrop/ticker.h"

namespace game {

inline events::Handlers BackdropHandlers() {
  return {.Timer3_Timer = Timer3_Timer,
          .Timer4_Timer = Timer4_Timer,
          .Timer5_Timer = Timer5_Timer,
          .Timer6_Timer = Timer6_Timer,
          .Timer7_Timer = Timer7_Timer,
          .Timer8_Timer = Timer8_Timer,
          .Timer9_Timer = Timer9_Timer,
          .Timer10_Timer = Timer10_Timer,
          .Timer12_Timer = Timer12_Timer,
          .Timer13_Timer = Timer13_Timer,
          .Timer14_Timer = Timer14_Timer,
          .Timer15_Timer = Timer15_Timer,
          .Timer22_Timer = Timer22_Timer,
          .Timer24_Timer = Timer24_Timer};
}

}  // namespace game

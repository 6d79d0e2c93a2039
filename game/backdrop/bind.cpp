// Binds this subsystem's handlers by name.
#include "game/backdrop/backdrop.h"
#include "game/backdrop/frame_colours.h"
#include "game/backdrop/stars.h"
#include "game/backdrop/streaks.h"
#include "game/backdrop/ticker.h"

namespace game {

// Points fourteen timer slots of the caller's table at the backdrop's free functions and leaves
// the other slots as they were, so code filling different slots can run before or after it.
void BindBackdrop(events::Handlers& handlers) {
  handlers.Timer3_Timer = Timer3_Timer;
  handlers.Timer4_Timer = Timer4_Timer;
  handlers.Timer5_Timer = Timer5_Timer;
  handlers.Timer6_Timer = Timer6_Timer;
  handlers.Timer7_Timer = Timer7_Timer;
  handlers.Timer8_Timer = Timer8_Timer;
  handlers.Timer9_Timer = Timer9_Timer;
  handlers.Timer10_Timer = Timer10_Timer;
  // The streaks start here; Timer11's slot is left untouched.
  handlers.Timer12_Timer = Timer12_Timer;
  handlers.Timer13_Timer = Timer13_Timer;
  handlers.Timer14_Timer = Timer14_Timer;
  handlers.Timer15_Timer = Timer15_Timer;
  handlers.Timer22_Timer = Timer22_Timer;
  // Takes 15 draws a tick from the generator that the stars and streaks share, so leaving it
  // unbound would change where they re-enter.
  handlers.Timer24_Timer = Timer24_Timer;
}

}  // namespace game

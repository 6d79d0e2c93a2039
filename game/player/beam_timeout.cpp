// Hides a shot's beam at the beam timer's first tick.
#include "game/player/beam_timeout.h"

namespace game {

void Timer1_Timer(events::Program& program) {
  scene::Form& form = program.form;
  form.Image7.SetVisible(false);
  form.Line1.SetVisible(false);
  form.Timer1.SetEnabled(false);
}

}  // namespace game

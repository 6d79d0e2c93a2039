// The pause switch: "Pause Game" while the game runs, "Resume Game" while it is paused.
#include "game/options/pause.h"

#include "game/menu_switch.h"

namespace game {
namespace {

// Neither direction looks at what it sets: resuming enables the enemy's timer and shows both
// ships even if they were off before the pause.
void SetRunning(scene::Form& form, bool running) {
  form.Timer2.SetEnabled(running);
  form.MediaPlayer1.SetPauseFlag(!running);
  form.MediaPlayer2.SetPauseFlag(!running);
  form.Image1.SetVisible(running);
  form.Image2.SetVisible(running);
}

}  // namespace

void Label10_Click(events::Program& program) {
  scene::Form& form = program.form;
  Toggle(
      form.Label10, "Pause Game", "Resume Game", [&] { SetRunning(form, false); },
      [&] { SetRunning(form, true); });
}

}  // namespace game

// The enemy ship falls 25 + score twips a tick; past the bottom edge the game is lost.
#include "game/opponents/descent.h"

#include "scene/conversions.h"

namespace game {

void Timer2_Timer(events::Program& program) {
  scene::Form& form = program.form;
  scene::Image& enemy = form.Image2;
  // Tested before the move: the tick that carries the enemy past the edge only moves it.
  if (enemy.Top() > form.Height()) {
    // Its top-left corner, not its centre, is parked in the middle of the window.
    enemy.SetLeft(form.Width() / 2);
    enemy.SetTop(form.Height() / 2);
    form.Timer2.SetEnabled(false);
    form.Timer11.SetEnabled(true);
    return;
  }
  const double score = scene::TextToDouble(form.Label1.Caption());
  enemy.SetTop(static_cast<float>(score + (static_cast<double>(enemy.Top()) + 25)));
}

}  // namespace game

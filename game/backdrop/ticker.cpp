// Slides the instruction line to the right until it has passed the right edge, then hides it
// and stops its timer for good.
#include "game/backdrop/ticker.h"

namespace game {
namespace {

constexpr double kTickerStep = 100;  // twips per tick

}  // namespace

void Timer22_Timer(events::Program& program) {
  scene::Form& form = program.form;
  const double width = form.Width();
  const double left = form.Label20.Left();
  if (left > width) {
    form.Label20.SetVisible(false);
    form.Timer22.SetEnabled(false);
    return;
  }
  form.Label20.SetLeft(static_cast<float>(left + kTickerStep));
}

}  // namespace game

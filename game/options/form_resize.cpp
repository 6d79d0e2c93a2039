// Stands the ship on the bottom edge and paints the nebula at every resize.
#include "game/options/form_resize.h"
#include "scene/conversions.h"

namespace game {

void Form_Resize(events::Program& program) {
  scene::Form& form = program.form;
  form.Image1.SetTop(form.Height() - form.Image1.Height());
  // The ship's left edge, not its centre, goes to the middle: it stands right of centre.
  form.Image1.SetLeft(static_cast<float>(scene::IntegerDivide(scene::RoundToLong(form.Width()), 2)));
  form.PaintPicture(form.Image5.GetPicture(), 1000, 1000);
}

}  // namespace game

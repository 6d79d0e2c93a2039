// The menu switch that hides and shows the planets, the moon and their speed labels.
#include <array>

#include "game/opponents/planets.h"

namespace game {

void Label8_Click(events::Program& program) {
  scene::Form& form = program.form;
  const std::array<scene::Drawable*, 6> planets{&form.Image3,  &form.Image4, &form.Image6,
                                                &form.Label11, &form.Label6, &form.Label7};
  // The switch keeps its state in its caption; any text but the start caption shows them.
  // Their timers run on while hidden, so they reappear wherever they have got to.
  const bool hide = form.Label8.Caption() == "Turn Planets Off";
  for (scene::Drawable* planet : planets) planet->SetVisible(!hide);
  form.Label8.SetCaption(hide ? "Turn Planets On" : "Turn Planets Off");
}

}  // namespace game

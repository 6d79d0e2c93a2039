// The menu switch that hides and shows the planets, the moon and their speed labels.
#include <array>

#include "game/menu_switch.h"
#include "game/opponents/planets.h"

namespace game {

void Label8_Click(events::Program& program) {
  scene::Form& form = program.form;
  const std::array<scene::Drawable*, 6> planets{&form.Image3,  &form.Image4, &form.Image6,
                                                &form.Label11, &form.Label6, &form.Label7};
  // Their timers run on while hidden, so they reappear wherever they have got to.
  const auto show = [&](bool visible) {
    for (scene::Drawable* planet : planets) planet->SetVisible(visible);
  };
  Toggle(
      form.Label8, "Turn Planets Off", "Turn Planets On", [&] { show(false); },
      [&] { show(true); });
}

}  // namespace game

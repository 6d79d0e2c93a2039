// Mouse mode (the ship follows the pointer while Timer23 runs) and the pointer readout.
#include "game/player/mouse_mode.h"

#include "game/menu_switch.h"
#include "scene/conversions.h"
#include "scene/geometry.h"

namespace game {

void Label22_Click(events::Program& program) {
  scene::Form& form = program.form;
  Toggle(
      form.Label22, "Enable Mouse Mode", "Disable Mouse Mode",
      [&] { form.Timer23.SetEnabled(true); }, [&] { form.Timer23.SetEnabled(false); });
}

void Timer23_Timer(events::Program& program) {
  events::POINT& cursor = program.vars.CursorPos;
  program.desktop.GetCursorPos(cursor);
  // Deliberately 14.3, not the 15 twips of a standard pixel, and the screen position, not the
  // window's: the ship lags 0.7 twips behind the pointer for every standard pixel of x. A quirk
  // the game keeps. Where twips follow the desktop's resolution a screen pixel holds fewer or
  // more of them, and the factor scales with it, so the lag is the same share at every scale.
  const double pixel_share =
      static_cast<double>(program.form.TwipsPerPixel()) / scene::kStandardTwipsPerPixel;
  program.form.Image1.SetLeft(static_cast<float>(cursor.x * 14.3 * pixel_share));
}

void Form_MouseMove(events::Program& program, std::int16_t, std::int16_t, float, float) {
  events::POINT& cursor = program.vars.CursorPos;
  program.desktop.GetCursorPos(cursor);
  program.form.Label23.SetCaption("X: " + scene::LongToText(cursor.x) +
                                  "   Y: " + scene::LongToText(cursor.y));
}

}  // namespace game

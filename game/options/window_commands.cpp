// The menu's window commands: Minimize, the see-through mode switch and Exit.
#include "game/menu_switch.h"
#include "game/options/pause.h"
#include "game/options/window_commands.h"

namespace game {
namespace {

// Gives the window the extended style and makes the frame take it at once, in place and not
// on top. The handle is read afresh for each call.
void ApplyExtendedStyle(events::Program& program, long style) {
  program.desktop.SetWindowLongA(program.form.hWnd(), events::GWL_EXSTYLE, style);
  program.desktop.SetWindowPos(program.form.hWnd(), events::HWND_NOTOPMOST, 0, 0, 0, 0,
                              events::SWP_NOSIZE + events::SWP_NOMOVE + events::SWP_FRAMECHANGED);
}

}  // namespace

void Label12_Click(events::Program& program) {
  Label10_Click(program);
  // Raises Resize inside the write. Restoring is the desktop's business and resumes nothing.
  program.form.SetWindowState(1);
}

void Label21_Click(events::Program& program) {
  scene::Form& form = program.form;
  const bool switched_on = Toggle(
      form.Label21, "Transparent Mode (Still Buggy)", "Disable Transparent Mode",
      [&] { ApplyExtendedStyle(program, events::WS_EX_TRANSPARENT); },
      // Switching off really gives the normal window back, rather than leaving it click-through
      // for the rest of the game.
      [&] { ApplyExtendedStyle(program, 0); });
  if (!switched_on) {
    form.SetVisible(false);
    form.SetVisible(true);
  }
}

void Label4_Click(events::Program& program) {
  program.Unload();
}

}  // namespace game

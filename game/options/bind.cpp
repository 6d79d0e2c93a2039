// Binds this subsystem's handlers by name.
#include "game/options/form_resize.h"
#include "game/options/options.h"
#include "game/options/pause.h"
#include "game/options/sound.h"
#include "game/options/window_commands.h"

namespace game {

// Sets eight entries of the caller's table, for start-up, resize and six menu clicks, and leaves
// the rest as they were, including the menu's Label8_Click and Label22_Click.
void BindOptions(events::Handlers& handlers) {
  handlers.Form_Load = Form_Load;
  handlers.Form_Resize = Form_Resize;
  handlers.Label3_Click = Label3_Click;
  handlers.Label4_Click = Label4_Click;
  handlers.Label9_Click = Label9_Click;
  handlers.Label10_Click = Label10_Click;
  handlers.Label12_Click = Label12_Click;
  handlers.Label21_Click = Label21_Click;
}

}  // namespace game

// Binds this subsystem's handlers by name.
#include "game/options/options.h"
#include "game/options/window.h"

namespace game {

void BindOptions(events::Handlers& handlers) { handlers.Form_Resize = Form_Resize; }

}  // namespace game

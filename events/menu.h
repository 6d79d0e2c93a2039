// The options menu as the program and the platform need to know it. The game supplies the
// table; its commands are clicks like any other, and this says which labels they are.
#pragma once

#include <span>

#include "events/handlers.h"
#include "scene/form.h"

namespace events {

// One command of the menu column.
struct MenuCommand {
  scene::Label scene::Form::*label;  // the label clicked
  Handler Handlers::*does;           // the handler its click runs
  bool pauses;                       // the pause command, which a pad's Start runs
};

// The commands top to bottom.
using Menu = std::span<const MenuCommand>;

// The right edge of the widest command, in twips: the column of the window that keeps taking
// clicks in see-through mode, or nothing could switch the mode off again.
float MenuColumnRight(const scene::Form& form, Menu menu);

}  // namespace events

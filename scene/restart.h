// A new game in the same window: the form and its objects as a fresh start builds them.
#pragma once

#include "scene/form.h"

namespace scene {

// Every object back to its start layout, handlers and services let go of (the next program
// attaches its own); the window's scale and size, which the window gave, stay. The form keeps
// its address, so whatever draws it still holds it.
void RestartForm(Form& form);

}  // namespace scene

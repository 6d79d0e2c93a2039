// Where the menu column ends.
#include "events/menu.h"

#include <algorithm>

namespace events {

float MenuColumnRight(const scene::Form& form, Menu menu) {
  float right = 0;
  for (const MenuCommand& command : menu) {
    const scene::Label& label = form.*command.label;
    right = std::max(right, label.Left() + label.Width());
  }
  return right;
}

}  // namespace events

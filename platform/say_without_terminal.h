// A word to a player who started the game from a menu, where standard error is read by no one.
#pragma once

#include <string>

namespace platform {

// Says why the game cannot start in a box of the desktop's, for a player who started it from a
// menu and sees no standard error; nothing when standard error is a terminal or there is no
// display. Returns once the box is closed.
void SayWithoutTerminal(const std::string& text);

}  // namespace platform

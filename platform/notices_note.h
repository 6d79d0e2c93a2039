// What the store says of the player's files (a file set aside, a full disk, a setting skipped),
// shown in the note over the field as well as on standard error: a game started from a menu
// has no terminal to show it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The note for the notices said since the last one: the first in full, the home folder as ~,
// and how many more there are on standard error. Empty for none.
std::string NoticesNote(const std::vector<std::string>& said, const char* home);

}  // namespace platform

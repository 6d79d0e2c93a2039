// Text from a file or the command line made safe to print in a message.
#pragma once

#include <string>
#include <string_view>

namespace events {

// The text with every control character and byte outside ASCII shown as \xNN, so that what a
// player's file holds cannot act on the terminal or cut a message short.
std::string Printable(std::string_view text);

}  // namespace events

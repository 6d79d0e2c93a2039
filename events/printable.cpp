// Escaping for messages.
#include "events/printable.h"

namespace events {

// Each byte is read as unsigned, so that its high half can index the digits: a newline gives \x0a,
// and 0xe9 gives \xe9.
std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

}  // namespace events

// One set of said lines for the whole platform, on standard error.
#include "platform/warnings.h"

#include <iostream>

namespace platform {

store::Notices& Warnings() {
  static store::Notices warnings(std::cerr);
  return warnings;
}

}  // namespace platform

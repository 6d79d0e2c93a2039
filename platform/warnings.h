// The platform's lines for the player on standard error: what the desktop or the machine
// cannot do, each said once a run however often it comes back.
#pragma once

#include "store/notices.h"

namespace platform {

store::Notices& Warnings();

}  // namespace platform

// The moment of the first frame, for start-up measurements.
#pragma once

namespace platform {

// When STARZAP_FIRST_FRAME_STAMP=1, prints the wall-clock time of this moment to stderr for
// start-up measurements; otherwise does nothing.
void StampFirstFrame();

}  // namespace platform

// The first frame's wall-clock stamp, read by the benchmarks of start and quit.
#include "platform/first_frame_stamp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace platform {

void StampFirstFrame() {
  const char* asked = std::getenv("STARZAP_FIRST_FRAME_STAMP");
  if (!asked || std::strcmp(asked, "1") != 0) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "first-frame-realtime-ns %lld\n",
               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

}  // namespace platform

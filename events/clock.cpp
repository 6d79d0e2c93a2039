// The monotonic clock, in whole milliseconds.
#include "events/clock.h"

#include <chrono>

namespace events {

std::int64_t SteadyClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace events

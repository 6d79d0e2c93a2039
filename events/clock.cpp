// The monotonic clock, in whole milliseconds, and the exact wait to a coming one.
#include "events/clock.h"

#include <algorithm>
#include <chrono>

namespace events {

std::int64_t SteadyClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SteadyClock::NanosecondsUntil(std::int64_t ms) const {
  using namespace std::chrono;
  const std::int64_t now =
      duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  return std::max<std::int64_t>(ms * 1000000 - now, 0);
}

}  // namespace events

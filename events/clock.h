// Time for the event layer: the monotonic clock in play, a hand-advanced one in tests.
#pragma once

#include <cstdint>

namespace events {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() const = 0;
  // How long until the given millisecond begins; 0 once it has. A waiter that sleeps this long
  // wakes in the very millisecond it waited for, not up to one later.
  virtual std::int64_t NanosecondsUntil(std::int64_t ms) const {
    const std::int64_t now = NowMs();
    return ms > now ? (ms - now) * 1000000 : 0;
  }
};

class SteadyClock : public Clock {
 public:
  std::int64_t NowMs() const override;
  std::int64_t NanosecondsUntil(std::int64_t ms) const override;
};

class VirtualClock : public Clock {
 public:
  std::int64_t NowMs() const override { return now_; }
  void Advance(std::int64_t ms) { now_ += ms; }
  void Set(std::int64_t ms) { now_ = ms; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace events

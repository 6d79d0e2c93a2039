// Time for the event layer: the monotonic clock in play, a hand-advanced one in tests.
#pragma once

#include <cstdint>

namespace events {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() const = 0;
};

class SteadyClock : public Clock {
 public:
  std::int64_t NowMs() const override;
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

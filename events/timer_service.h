// Ticks the scene's timers. Each timer is a "next due" time: a late timer ticks once and
// re-arms one Interval after that tick, so ticks never pile up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "events/clock.h"
#include "scene/objects.h"

namespace events {

// The service works in steps of this many milliseconds: a 1-ms timer ticks about 64 times a
// second instead of waking the process a thousand times, while a 100-ms timer keeps its time.
constexpr std::int64_t kTimerResolutionMs = 15;
// How far the handlers of one wake-up may run on and still tick at its time: the clock's own
// resolution. Handlers take microseconds; one that runs longer delays the ticks after it.
constexpr std::int64_t kSameWakeUpMs = 1;

class TimerService : public scene::TimerListener {
 public:
  explicit TimerService(const Clock& clock) : clock_(clock) {}

  // Takes a timer into the service, after those added before it: due together, they tick in
  // that order.
  void Add(scene::Timer& timer);

  // Arms every enabled timer one Interval from now.
  void Start();
  // No timer ticks any more, whatever its Enabled says.
  void StopAll();
  std::optional<std::int64_t> NextDue() const;
  // Delivers every timer due now, once each, to tick (given the timer's place in the list). A
  // timer whose handler is still running (waiting in a message box) is not ticked again until
  // it returns.
  void DeliverDue(const std::function<void(std::size_t)>& tick);

  void TimerSwitched(scene::Timer& timer) override;

 private:
  struct Slot {
    scene::Timer* timer;
    std::optional<std::int64_t> due;
    bool running = false;
  };
  Slot* Find(const scene::Timer& timer);
  std::int64_t Period(const scene::Timer& timer) const;

  const Clock& clock_;
  std::vector<Slot> slots_;
  bool started_ = false;
};

}  // namespace events

// Timer delivery: fresh interval on enable, immediate stop on disable, no catching up.
#include "events/timer_service.h"

#include <algorithm>

namespace events {

void TimerService::Add(scene::Timer& timer) {
  slots_.push_back({&timer, std::nullopt});
  timer.SetListener(this);
}

std::int64_t TimerService::Period(const scene::Timer& timer) const {
  return std::max<std::int64_t>(timer.Interval(), kTimerResolutionMs);
}

void TimerService::Start() {
  started_ = true;
  const std::int64_t now = clock_.NowMs();
  for (Slot& slot : slots_) {
    slot.due = slot.timer->Enabled() ? std::optional(now + Period(*slot.timer)) : std::nullopt;
  }
}

void TimerService::StopAll() {
  started_ = false;
  for (Slot& slot : slots_) slot.due.reset();
}

std::optional<std::int64_t> TimerService::NextDue() const {
  std::optional<std::int64_t> next;
  for (const Slot& slot : slots_) {
    if (slot.due && !slot.running && (!next || *slot.due < *next)) next = slot.due;
  }
  return next;
}

void TimerService::DeliverDue(const std::function<void(std::size_t)>& tick) {
  const std::int64_t woke = clock_.NowMs();
  // Indexes, not iterators: a handler may switch any timer while we walk the slots.
  for (std::size_t i = 0; i < slots_.size() && started_; ++i) {
    Slot& slot = slots_[i];
    const std::int64_t now = clock_.NowMs();
    if (!slot.due || slot.running || *slot.due > now) continue;
    // Ticks of one wake-up keep its time even if the handlers before them ran into the next
    // millisecond, so timers started together stay in step and share their wake-ups. One
    // kept waiting by a long handler ticks when it runs, and counts its Interval from there.
    const std::int64_t ticked = now - woke <= kSameWakeUpMs ? std::max(woke, *slot.due) : now;
    slot.due = ticked + Period(*slot.timer);
    slot.running = true;
    try {
      tick(i);
    } catch (...) {
      slot.running = false;
      throw;
    }
    slot.running = false;
  }
}

void TimerService::TimerSwitched(scene::Timer& timer) {
  Slot* slot = Find(timer);
  if (!slot || !started_) return;
  if (timer.Enabled()) {
    slot->due = clock_.NowMs() + Period(timer);
  } else {
    slot->due.reset();
  }
}

TimerService::Slot* TimerService::Find(const scene::Timer& timer) {
  for (Slot& slot : slots_) {
    if (slot.timer == &timer) return &slot;
  }
  return nullptr;
}

}  // namespace events

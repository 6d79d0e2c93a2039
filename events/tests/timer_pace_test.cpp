// The pace of the timers over long runs on a virtual clock: timers started together stay in
// step, and no tick ever comes sooner than its Interval after the one before.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "events/testing/fake_platform.h"

namespace events {
namespace {

using testing::Harness;

std::map<std::string, std::vector<std::int64_t>> ticks;  // per timer, the times its handler ran
VirtualClock* clock_in_use = nullptr;

std::vector<std::int64_t>& TicksOf(int timer) {
  return ticks["Timer" + std::to_string(timer)];
}

template <std::size_t I>
void Record(Program&) {
  ticks[std::string(kPlainHandlers[I].Object())].push_back(clock_in_use->NowMs());
}

template <std::size_t... I>
Handlers RecordingHandlers(std::index_sequence<I...>) {
  ticks.clear();
  Handlers h;
  ((h.*kPlainHandlers[I].slot = kPlainHandlers[I].Event() == "Timer" ? Record<I> : nullptr), ...);
  return h;
}

Handlers RecordingHandlers() {
  return RecordingHandlers(std::make_index_sequence<kPlainHandlers.size()>());
}

// The timers of 100 ms that are on at start: Timer2 to Timer10 and Timer12 to Timer22.
constexpr std::array<int, 20> kFamily{2,  3,  4,  5,  6,  7,  8,  9,  10, 12,
                                      13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

TEST(TimerPace, TimersStartedTogetherStayInStepOverTenThousandTicks) {
  Handlers h = RecordingHandlers();
  // Every third tick of Timer5 runs into the next millisecond, as a handler does when the
  // wake-up came late in its millisecond; the timers after it must not fall a millisecond
  // behind each time.
  h.Timer5_Timer = [](Program&) {
    TicksOf(5).push_back(clock_in_use->NowMs());
    if (TicksOf(5).size() % 3 == 0) clock_in_use->Advance(1);
  };
  Harness harness(h);
  clock_in_use = &harness.clock;
  harness.form.Timer24.SetEnabled(false);
  harness.Start();
  harness.RunFor(100 * 10000);

  for (int timer : kFamily) {
    const std::vector<std::int64_t>& times = TicksOf(timer);
    ASSERT_EQ(times.size(), 10000u) << "Timer" << timer;
    for (std::size_t i = 0; i < times.size(); ++i) {
      // The wake-up's time, or one millisecond on for those after a handler that ran over.
      const std::int64_t due = 100 * static_cast<std::int64_t>(i + 1);
      ASSERT_GE(times[i], due) << "Timer" << timer << " tick " << i;
      ASSERT_LE(times[i], due + 1) << "Timer" << timer << " tick " << i;
    }
  }
}

TEST(TimerPace, NoTickComesSoonerThanItsIntervalAfterThePreviousOne) {
  Handlers h = RecordingHandlers();
  // Timer2 switches Timer1 on at each of its ticks: Timer1 stays on, not restarted.
  h.Timer2_Timer = [](Program& program) {
    TicksOf(2).push_back(clock_in_use->NowMs());
    program.form.Timer1.SetEnabled(true);
  };
  Harness harness(h);
  clock_in_use = &harness.clock;
  harness.Start();

  // A loop that wakes late by up to 7 ms, and now and then a little before anything is due.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> late(0, 7);
  std::bernoulli_distribution early(0.1);
  while (harness.clock.NowMs() < 200000) {
    const std::int64_t due = *harness.program.NextTickDue();
    const std::int64_t wake = early(random) ? due - 1 : due + late(random);
    harness.clock.Set(std::max(wake, harness.clock.NowMs()));
    harness.program.DeliverDueTicks();
  }

  // Timer1 was switched on at Timer2's first tick, at 100 at the earliest.
  ASSERT_FALSE(TicksOf(1).empty());
  EXPECT_GE(TicksOf(1).front(), TicksOf(2).front() + 100);
  for (int timer = 1; timer <= 24; ++timer) {
    const std::vector<std::int64_t>& times = TicksOf(timer);
    // Interval 1 runs in the service's steps of 15 ms; every other timer here has 100.
    const std::int64_t interval = timer == 24 ? 15 : 100;
    if (timer == 11 || timer == 23) {
      EXPECT_TRUE(times.empty()) << "Timer" << timer << " is off";
      continue;
    }
    ASSERT_GT(times.size(), 1000u) << "Timer" << timer;
    for (std::size_t i = 1; i < times.size(); ++i) {
      ASSERT_GE(times[i] - times[i - 1], interval) << "Timer" << timer << " tick " << i;
    }
  }
}

}  // namespace
}  // namespace events

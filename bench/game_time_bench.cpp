// Cost of the game's own work: one second of game time, every timer ticking, run headless.
#include <benchmark/benchmark.h>

#include "events/testing/fake_platform.h"
#include "game/game.h"

namespace {

void BM_OneSecondOfGameTime(benchmark::State& state) {
  const events::Handlers handlers = game::GameHandlers();
  for (auto _ : state) {
    // A fresh game each second: twenty misses a second would end a longer one.
    state.PauseTiming();
    events::testing::Harness harness(handlers);
    harness.Start();
    harness.platform.held[events::VK_SPACE] = true;
    state.ResumeTiming();
    // Play as the bench script does: a shot every 50 ms, the damage drained as a frame would.
    for (int ms = 0; ms < 1000; ms += 50) {
      harness.RunFor(50);
      harness.program.KeyDown(events::VK_SPACE, 0);
      benchmark::DoNotOptimize(harness.form.TakeDamage());
    }
    if (harness.program.Ended()) state.SkipWithError("the game ended during the run");
  }
}
BENCHMARK(BM_OneSecondOfGameTime)->Unit(benchmark::kMicrosecond);

}  // namespace

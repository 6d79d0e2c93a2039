// The headless platform and harness used by the tests.
#include "events/testing/fake_platform.h"

#include <algorithm>

namespace events::testing {

// Answers the program from fields the test sets and records its calls in order. Open gives a box's
// index in boxes, and IsOpen reads the closing time that WaitAndPump fills in. WaitAndPump and
// RunFor move the virtual clock forward, never back.
std::int16_t FakePlatform::GetAsyncKeyState(int virtual_key) {
  polled_keys.push_back(virtual_key);
  const auto it = held.find(virtual_key);
  return it != held.end() && it->second ? static_cast<std::int16_t>(0x8000) : 0;
}

void FakePlatform::SetWindowLongA(std::intptr_t hwnd, int index, long value) {
  window_calls.push_back({"SetWindowLongA", hwnd, {index, value}});
}

void FakePlatform::SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y,
                                int cx, int cy, unsigned flags) {
  window_calls.push_back(
      {"SetWindowPos", hwnd, {static_cast<long long>(insert_after), x, y, cx, cy, flags}});
}

void FakePlatform::sndPlaySoundA(const std::string& file, unsigned) {
  sounds.push_back(file);
}

int FakePlatform::Open(const std::string& prompt, const std::string& title) {
  boxes.push_back({prompt, title, clock_.NowMs(), std::nullopt});
  return static_cast<int>(boxes.size()) - 1;
}

bool FakePlatform::IsOpen(int box) const {
  return !boxes[static_cast<std::size_t>(box)].closed_at.has_value();
}

void FakePlatform::WaitAndPump(Program& program, std::optional<std::int64_t> deadline_ms) {
  // The box opened last is the one the player closes first.
  std::optional<std::int64_t> closing;
  ShownBox* top = nullptr;
  for (ShownBox& box : boxes) {
    // No break: the last box still open has to win.
    if (!box.closed_at) top = &box;
  }
  if (top) closing = top->opened_at + box_open_ms;
  std::int64_t next = clock_.NowMs();
  if (deadline_ms && closing) {
    next = std::min(*deadline_ms, *closing);
  } else if (deadline_ms || closing) {
    next = deadline_ms ? *deadline_ms : *closing;
  }
  // A box opened at 100 for 350 ms closes at 450; a deadline of 200 comes first and leaves it
  // open. With neither, the clock stays put.
  clock_.Set(std::max(next, clock_.NowMs()));
  if (top && clock_.NowMs() >= *closing) top->closed_at = clock_.NowMs();
  // Runs last, so it sees the new time. It may open a box and move the vector's elements, so top
  // must not be used after it.
  if (on_wait) on_wait(program);
}

// The one platform fills four roles: desktop calls, sound, dialogs and input.
Harness::Harness(const Handlers& handlers, int width_px, int height_px, scene::Services services)
    : program(form, clock, {platform, platform, platform, platform, services}, handlers) {
  form.SetSizeInPixels(width_px, height_px);
}

void Harness::Start() {
  program.Start();
}

void RunFor(Program& program, VirtualClock& clock, std::int64_t ms) {
  const std::int64_t end = clock.NowMs() + ms;
  while (!program.Ended()) {
    const std::optional<std::int64_t> due = program.NextTickDue();
    // A tick due exactly at the end is still delivered.
    if (!due || *due > end) break;
    clock.Set(std::max(*due, clock.NowMs()));
    program.DeliverDueTicks();
  }
  // Time left after the last tick passes too.
  clock.Set(std::max(end, clock.NowMs()));
}

}  // namespace events::testing

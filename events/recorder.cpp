// Stamping, sampling and writing the journal of a live run.
#include "events/recorder.h"

#include <cmath>

namespace events {

// Turns a live run into journal lines. Delivering fixes the time, samples the desktop, writes what
// changed and then the delivery itself, all before the handler runs. The samples land in state_,
// which answers the key and pointer calls, so handlers read what the journal says. Window and box
// calls pass on to the platform.
Recorder::Recorder(std::ostream& out, const scene::Form& form, const Clock& clock,
                   DesktopCalls& desktop, Dialogs& dialogs)
    : writer_(out),
      form_(form),
      clock_(clock),
      desktop_(desktop),
      dialogs_(dialogs),
      held_ms_(clock.NowMs()),
      origin_ms_(held_ms_) {}

void Recorder::Write(JournalEntry entry) const {
  // Times count from Start: held at 5016 with an origin of 5000, the entry says 16.
  entry.time_ms = held_ms_ - origin_ms_;
  writer_.Write(entry);
}

void Recorder::Delivering(const JournalEntry& entry) {
  held_ms_ = clock_.NowMs();
  // Moved before Sample, so the state lines ahead of Start are stamped 0 too.
  if (entry.kind == JournalKind::Start) origin_ms_ = held_ms_;
  if (entry.kind == JournalKind::Close) ending_.ClosedByDesktop();
  Sample();
  Write(entry);
}

void Recorder::Sample() {
  // The size in the window's own pixels, with the scale that turns them into the twips the
  // handlers read.
  const float twips_per_pixel = form_.TwipsPerPixel();
  // Goes before the size, because taking a new scale forgets the size; in the other order the same
  // size would be written again at the next sample.
  Note({.kind = JournalKind::Dpi, .milli_dpi = MilliDpiOf(twips_per_pixel)});
  Note({.kind = JournalKind::Size,
        .width = static_cast<std::int32_t>(std::lround(form_.Width() / twips_per_pixel)),
        .height = static_cast<std::int32_t>(std::lround(form_.Height() / twips_per_pixel))});
  for (int key = 0; key < 256; ++key) {
    const bool held = desktop_.GetAsyncKeyState(key) != 0;
    // Sampled at every input and tick: the keys as they were make no entry.
    if (held == (state_.KeyState(key) != 0)) continue;
    Note({.kind = held ? JournalKind::Held : JournalKind::Up, .key = key});
  }
  POINT pointer;
  desktop_.GetCursorPos(pointer);
  Note({.kind = JournalKind::Pointer, .pointer_x = pointer.x, .pointer_y = pointer.y});
}

void Recorder::Note(const JournalEntry& entry) {
  if (state_.Take(entry)) Write(entry);
}

std::int16_t Recorder::GetAsyncKeyState(int virtual_key) {
  return state_.KeyState(virtual_key);
}

void Recorder::SetWindowLongA(std::intptr_t hwnd, int index, long value) {
  desktop_.SetWindowLongA(hwnd, index, value);
}

void Recorder::SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y, int cx,
                            int cy, unsigned flags) {
  desktop_.SetWindowPos(hwnd, insert_after, x, y, cx, cy, flags);
}

int Recorder::Open(const std::string& prompt, const std::string& title) {
  ending_.BoxOpened(prompt, title);
  return dialogs_.Open(prompt, title);
}

bool Recorder::IsOpen(int box) const {
  if (dialogs_.IsOpen(box)) return true;
  // True once for each box, so later polls write nothing.
  if (state_.Answer(box)) Write({.kind = JournalKind::Answer});
  return false;
}

}  // namespace events

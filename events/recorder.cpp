// Stamping, sampling and writing the journal of a live run.
#include "events/recorder.h"

#include <cmath>

namespace events {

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
  entry.time_ms = held_ms_ - origin_ms_;
  writer_.Write(entry);
}

void Recorder::Delivering(const JournalEntry& entry) {
  held_ms_ = clock_.NowMs();
  if (entry.kind == JournalKind::Start) origin_ms_ = held_ms_;
  if (entry.kind == JournalKind::Close) ending_.ClosedByDesktop();
  Sample();
  Write(entry);
}

void Recorder::Sample() {
  // The size in the window's own pixels, with the scale that turns them into the twips the
  // handlers read.
  const float twips_per_pixel = form_.TwipsPerPixel();
  if (const std::int32_t milli_dpi = MilliDpiOf(twips_per_pixel); milli_dpi != milli_dpi_) {
    milli_dpi_ = milli_dpi;
    size_.reset();
    Write({.kind = JournalKind::Dpi, .milli_dpi = milli_dpi});
  }
  const std::pair<int, int> size{static_cast<int>(std::lround(form_.Width() / twips_per_pixel)),
                                 static_cast<int>(std::lround(form_.Height() / twips_per_pixel))};
  if (size != size_) {
    size_ = size;
    Write({.kind = JournalKind::Size, .width = size.first, .height = size.second});
  }
  for (int key = 0; key < static_cast<int>(held_.size()); ++key) {
    const bool held = desktop_.GetAsyncKeyState(key) != 0;
    if (held == held_[key]) continue;
    held_[key] = held;
    Write({.kind = held ? JournalKind::Held : JournalKind::Up, .key = key});
  }
  POINT pointer;
  desktop_.GetCursorPos(pointer);
  if (!pointer_known_ || pointer.x != pointer_.x || pointer.y != pointer_.y) {
    pointer_known_ = true;
    pointer_ = pointer;
    Write({.kind = JournalKind::Pointer, .pointer_x = pointer.x, .pointer_y = pointer.y});
  }
}

std::int16_t Recorder::GetAsyncKeyState(int virtual_key) {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(held_.size())) return 0;
  return held_[virtual_key] ? static_cast<std::int16_t>(0x8000) : 0;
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
  if (answered_.insert(box).second) {
    Write({.kind = JournalKind::Answer});
  }
  return false;
}

}  // namespace events

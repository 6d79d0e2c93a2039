// Feeding a journal's lines to the program in order, on the journal's own clock.
#include "events/replay.h"

namespace events {

// Runs a program from recorded entries: each is peeked, taken, offered to the before_entry hook,
// put on the clock, then applied here as state or delivered as an event. Play works through the
// entries up to Start and hands control to the program; WaitAndPump goes on from the same place in
// the journal. Both share one lookahead entry with IsOpen, which is how an answer can be left for
// the box that waits for it.
Replay::Replay(JournalReader& reader, scene::Form& form, VirtualClock& clock, ReplayHooks hooks)
    : reader_(reader), form_(form), clock_(clock), hooks_(std::move(hooks)) {
  // A journal without a dpi line was recorded at the standard scale.
  form_.SetTwipsPerPixel(TwipsPerPixelAt(kJournalStandardMilliDpi));
}

std::optional<JournalEntry> Replay::Peek() const {
  // Peeking again gives the same entry while the lookahead is filled. At the journal's end it
  // stays empty, so a later peek asks the reader again.
  if (!lookahead_) lookahead_ = reader_.Next();
  return lookahead_;
}

void Replay::Play(Program& program) {
  while (const std::optional<JournalEntry> entry = Peek()) {
    Take();
    // A refusal comes before the clock moves, so the refused entry has no effect on the program.
    if (hooks_.before_entry && !hooks_.before_entry(entry->time_ms)) return Stop(program, false);
    clock_.Set(entry->time_ms);
    if (ApplyState(*entry)) continue;
    if (entry->kind != JournalKind::Start) continue;  // the reader lets nothing else come first
    program.Start();
    program.Run();
    return;
  }
  // Reached when the entries run out before any Start; this loop has not started the program, so
  // only the ending is noted.
  ending_.JournalRanOut();
}

void Replay::Stop(Program& program, bool ran_out) {
  if (ran_out) {
    ending_.JournalRanOut();
  } else {
    ending_.StoppedByViewer();
  }
  program.Close();
}

bool Replay::ApplyState(const JournalEntry& entry) {
  switch (entry.kind) {
    case JournalKind::Dpi:
      form_.SetTwipsPerPixel(TwipsPerPixelAt(entry.milli_dpi));
      return true;
    case JournalKind::Size:
      form_.SetSizeInPixels(entry.width, entry.height);
      return true;
    case JournalKind::Held:
    case JournalKind::Up:
      held_[static_cast<std::size_t>(entry.key)] = entry.kind == JournalKind::Held;
      return true;
    case JournalKind::Pointer:
      pointer_ = {entry.pointer_x, entry.pointer_y};
      return true;
    default:
      return false;
  }
}

// The deadline goes unused: a Ticks entry decides when the wait is over, so ticks fall where they
// were recorded.
void Replay::WaitAndPump(Program& program, std::optional<std::int64_t>) {
  while (const std::optional<JournalEntry> entry = Peek()) {
    // An answer is taken by the box waiting for it; with none open there is nothing to answer.
    if (entry->kind == JournalKind::Answer && boxes_opened_ > static_cast<int>(answered_.size())) {
      // Left untaken, so that IsOpen finds it next. With two boxes opened and one answered, 2 > 1
      // and the wait returns here.
      return;
    }
    Take();
    if (hooks_.before_entry && !hooks_.before_entry(entry->time_ms)) return Stop(program, false);
    clock_.Set(entry->time_ms);
    if (ApplyState(*entry)) continue;
    // The clock already stands at the entry's time, so the caller finds its due timers by it.
    if (entry->kind == JournalKind::Ticks) return;
    Deliver(program, *entry);
    if (program.Ended()) return;
  }
  Stop(program, true);
}

void Replay::Deliver(Program& program, const JournalEntry& entry) {
  switch (entry.kind) {
    case JournalKind::Key:
      program.KeyDown(static_cast<std::int16_t>(entry.key), static_cast<std::int16_t>(entry.shift));
      break;
    case JournalKind::Move:
      program.MouseMove(static_cast<std::int16_t>(entry.buttons),
                        static_cast<std::int16_t>(entry.shift), entry.x, entry.y);
      break;
    case JournalKind::Press:
      program.MouseDown(entry.x, entry.y);
      break;
    case JournalKind::Release:
      program.MouseUp(entry.x, entry.y);
      break;
    case JournalKind::Command:
      program.Command(entry.command);
      break;
    case JournalKind::Resize:
      program.Resize();
      break;
    case JournalKind::Close:
      ending_.ClosedByDesktop();
      program.Close();
      break;
    default:
      break;  // a stray answer
  }
}

void Replay::Present() {
  if (hooks_.present) {
    hooks_.present();
  } else {
    // Nothing paints it, and a long replay would hold every area it ever touched.
    form_.TakeDamage();
  }
}

std::int16_t Replay::GetAsyncKeyState(int virtual_key) {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(held_.size())) return 0;
  // The high bit alone means held down, as in the Windows call; the low bit is never set.
  return held_[static_cast<std::size_t>(virtual_key)] ? static_cast<std::int16_t>(0x8000) : 0;
}

void Replay::SetWindowLongA(std::intptr_t hwnd, int index, long value) {
  if (hooks_.styles) hooks_.styles->SetWindowLongA(hwnd, index, value);
}

void Replay::SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y, int cx,
                          int cy, unsigned flags) {
  if (hooks_.styles) hooks_.styles->SetWindowPos(hwnd, insert_after, x, y, cx, cy, flags);
}

int Replay::Open(const std::string& prompt, const std::string& title) {
  ending_.BoxOpened(prompt, title);
  if (hooks_.box_opened) hooks_.box_opened(prompt, title);
  return boxes_opened_++;
}

bool Replay::IsOpen(int box) const {
  // An answered box stays closed and must not use up the answer meant for another.
  if (answered_.count(box)) return false;
  const std::optional<JournalEntry> next = Peek();
  // Without an answer next, even at the journal's end, the box counts as open.
  if (!next || next->kind != JournalKind::Answer) return true;
  Take();
  answered_.insert(box);
  if (hooks_.box_answered) hooks_.box_answered();
  return false;
}

}  // namespace events

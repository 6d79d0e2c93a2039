// Feeding a journal's lines to the program in order, on the journal's own clock.
#include "events/journal_replay.h"

namespace events {

JournalReplay::JournalReplay(JournalReader& reader, scene::Form& form, VirtualClock& clock,
                             ReplayHooks hooks)
    : reader_(reader), form_(form), clock_(clock), hooks_(std::move(hooks)) {
  // A journal without a dpi line was recorded at the standard scale.
  form_.SetTwipsPerPixel(TwipsPerPixelAt(kJournalStandardMilliDpi));
}

std::optional<JournalEntry> JournalReplay::Peek() const {
  if (!lookahead_) lookahead_ = reader_.Next();
  return lookahead_;
}

void JournalReplay::Play(Program& program) {
  while (const std::optional<JournalEntry> entry = Peek()) {
    Take();
    if (hooks_.before_entry && !hooks_.before_entry(entry->time_ms)) return Stop(program, false);
    clock_.Set(entry->time_ms);
    if (ApplyState(*entry)) continue;
    if (entry->kind != JournalKind::Start) continue;  // the reader lets nothing else come first
    program.Start();
    program.Run();
    return;
  }
  ending_.JournalRanOut();
}

void JournalReplay::Stop(Program& program, bool ran_out) {
  if (ran_out) {
    ending_.JournalRanOut();
  } else {
    ending_.StoppedByViewer();
  }
  program.Close();
}

bool JournalReplay::ApplyState(const JournalEntry& entry) {
  if (!IsState(entry.kind)) return false;
  state_.Take(entry);
  if (entry.kind == JournalKind::Dpi) form_.SetTwipsPerPixel(TwipsPerPixelAt(entry.milli_dpi));
  if (entry.kind == JournalKind::Size) form_.SetSizeInPixels(entry.width, entry.height);
  return true;
}

void JournalReplay::WaitAndPump(Program& program, std::optional<std::int64_t>) {
  while (const std::optional<JournalEntry> entry = Peek()) {
    // An answer is taken by the box waiting for it; with none open there is nothing to answer.
    if (entry->kind == JournalKind::Answer &&
        boxes_opened_ > static_cast<int>(state_.AnsweredCount())) {
      return;
    }
    Take();
    if (hooks_.before_entry && !hooks_.before_entry(entry->time_ms)) return Stop(program, false);
    clock_.Set(entry->time_ms);
    if (ApplyState(*entry)) continue;
    if (entry->kind == JournalKind::Ticks) return;
    if (entry->kind == JournalKind::Close) ending_.ClosedByDesktop();
    program.Deliver(*entry);  // a stray answer delivers nothing
    if (program.Ended()) return;
  }
  Stop(program, true);
}

void JournalReplay::Present() {
  if (hooks_.present) {
    hooks_.present();
  } else {
    // Nothing paints it, and a long replay would hold every area it ever touched.
    form_.TakeDamage();
  }
}

std::int16_t JournalReplay::GetAsyncKeyState(int virtual_key) {
  return state_.KeyState(virtual_key);
}

void JournalReplay::SetWindowLongA(std::intptr_t hwnd, int index, long value) {
  if (hooks_.styles) hooks_.styles->SetWindowLongA(hwnd, index, value);
}

void JournalReplay::SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y,
                                 int cx, int cy, unsigned flags) {
  if (hooks_.styles) hooks_.styles->SetWindowPos(hwnd, insert_after, x, y, cx, cy, flags);
}

int JournalReplay::Open(const std::string& prompt, const std::string& title) {
  ending_.BoxOpened(prompt, title);
  if (hooks_.box_opened) hooks_.box_opened(prompt, title);
  return boxes_opened_++;
}

bool JournalReplay::IsOpen(int box) const {
  if (state_.Answered(box)) return false;
  const std::optional<JournalEntry> next = Peek();
  if (!next || next->kind != JournalKind::Answer) return true;
  Take();
  state_.Answer(box);
  if (hooks_.box_answered) hooks_.box_answered();
  return false;
}

}  // namespace events

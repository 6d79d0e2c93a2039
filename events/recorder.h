// Records a live run as a journal. It stands between the program and the platform: each
// delivery is stamped with one time, held while it runs, and the keys, pointer and window
// size are sampled as it starts; the handlers see exactly what is written.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "events/clock.h"
#include "events/journal.h"
#include "events/journal_state.h"
#include "events/platform.h"
#include "events/program.h"
#include "events/run_ending.h"
#include "scene/form.h"

namespace events {

class Recorder : public DeliveryTap, public DesktopCalls, public Dialogs, public Clock {
 public:
  Recorder(std::ostream& out, const scene::Form& form, const Clock& clock, DesktopCalls& desktop,
           Dialogs& dialogs);

  // The time of the delivery under way.
  std::int64_t NowMs() const override { return held_ms_; }
  void Delivering(const JournalEntry& entry) override;

  // Answered from the sample taken as the delivery started.
  std::int16_t GetAsyncKeyState(int virtual_key) override;
  void GetCursorPos(POINT& point) override { point = state_.Pointer(); }
  void SetWindowLongA(std::intptr_t hwnd, int index, long value) override;
  void SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y, int cx, int cy,
                    unsigned flags) override;

  int Open(const std::string& prompt, const std::string& title) override;
  // The first time a box reads as closed, its answer goes into the journal.
  bool IsOpen(int box) const override;
  bool Escaped(int box) const override { return dialogs_.Escaped(box); }

  const RunEnding& Ending() const { return ending_; }

  // Called once, at the first line of the journal that could not be written; the game goes on.
  void OnWriteFailure(std::function<void()> failed) { writer_.OnFailure(std::move(failed)); }
  // False once a line could not be written.
  bool Kept() const { return writer_.Kept(); }

 private:
  void Sample();
  // Written only where the desktop differs from what the journal says already.
  void Note(const JournalEntry& entry);
  // Stamped with the time of the delivery being sampled for.
  void Write(JournalEntry entry) const;

  mutable JournalWriter writer_;
  const scene::Form& form_;
  const Clock& clock_;
  DesktopCalls& desktop_;
  Dialogs& dialogs_;
  std::int64_t held_ms_;
  std::int64_t origin_ms_;
  mutable JournalState state_;
  RunEnding ending_;
};

}  // namespace events

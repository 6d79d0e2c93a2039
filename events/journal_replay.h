// Plays a journal into the program: a platform whose clock, keys, pointer, window size and
// message-box answers all come from the journal. Headless it runs as fast as it can; a window
// can follow along through the hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "events/clock.h"
#include "events/journal.h"
#include "events/journal_state.h"
#include "events/platform.h"
#include "events/program.h"
#include "events/run_ending.h"
#include "scene/form.h"

namespace events {

struct ReplayHooks {
  // Before each line of the journal is acted on, with its time; false stops the replay there
  // (the viewer pressed Escape or closed the window).
  std::function<bool(std::int64_t time_ms)> before_entry;
  std::function<void()> present;
  // A box the game opened, and the answer that closes the top one.
  std::function<void(const std::string& prompt, const std::string& title)> box_opened;
  std::function<void()> box_answered;
  // Where the window-style calls go; none: nowhere.
  DesktopCalls* styles = nullptr;
};

class JournalReplay : public DesktopCalls, public Dialogs, public SoundCall, public InputSource {
 public:
  JournalReplay(JournalReader& reader, scene::Form& form, VirtualClock& clock,
                ReplayHooks hooks = {});

  // Starts the program at the journal's start and runs it until it ends or the journal does.
  void Play(Program& program);
  const RunEnding& Ending() const { return ending_; }

  std::int16_t GetAsyncKeyState(int virtual_key) override;
  void GetCursorPos(POINT& point) override { point = state_.Pointer(); }
  void SetWindowLongA(std::intptr_t hwnd, int index, long value) override;
  void SetWindowPos(std::intptr_t hwnd, std::intptr_t insert_after, int x, int y, int cx, int cy,
                    unsigned flags) override;
  void sndPlaySoundA(const std::string&, unsigned) override {}

  int Open(const std::string& prompt, const std::string& title) override;
  // Closed once the journal's next line is its answer.
  bool IsOpen(int box) const override;

  // Acts on the journal up to the next ticks, whose time the clock then shows.
  void WaitAndPump(Program& program, std::optional<std::int64_t> deadline_ms) override;
  void Present() override;

 private:
  std::optional<JournalEntry> Peek() const;
  void Take() const { lookahead_.reset(); }
  // The program ends when the journal does, or when a hook stops the replay.
  void Stop(Program& program, bool ran_out);
  // Applies a line that says how things stand; false for one that delivers.
  bool ApplyState(const JournalEntry& entry);

  JournalReader& reader_;
  scene::Form& form_;
  VirtualClock& clock_;
  ReplayHooks hooks_;
  mutable std::optional<JournalEntry> lookahead_;
  mutable JournalState state_;
  int boxes_opened_ = 0;
  mutable RunEnding ending_;
};

}  // namespace events

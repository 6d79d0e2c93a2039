// The event loop on SDL: waits for input, the next timer tick or the next allowed frame (to
// the microsecond), translates SDL's events for the program (or for an open message box) and
// presents frames.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "events/clock.h"
#include "events/journal.h"
#include "events/platform.h"
#include "platform/exposures.h"
#include "platform/fading_note.h"
#include "platform/gamepads.h"
#include "platform/key_codes.h"
#include "platform/key_state.h"
#include "platform/message_boxes.h"
#include "platform/presenter.h"
#include "platform/replay_viewer.h"
#include "platform/screenshots.h"
#include "platform/window.h"
#include "scene/form.h"
#include "store/notices.h"

namespace platform {

class SdlEventLoop : public events::InputSource {
 public:
  SdlEventLoop(Window& window, scene::Form& form, Presenter& presenter, MessageBoxes& boxes,
               KeyState& keys, Gamepads& pads, Screenshots& screenshots, FadingNote& note,
               const events::Clock& clock)
      : window_(window),
        form_(form),
        presenter_(presenter),
        boxes_(boxes),
        keys_(keys),
        pads_(pads),
        screenshots_(screenshots),
        note_(note),
        clock_(clock),
        exposures_(window, presenter, clock) {}

  // The player's own keys, and whether losing the keyboard focus pauses a running game.
  void SetComfort(const KeyMap& keys, bool pause_on_focus_loss) {
    key_map_ = keys;
    pause_on_focus_loss_ = pause_on_focus_loss;
  }

  // What the store says of the player's files is shown in the note too, as it comes.
  void ShowNotices(store::Notices& notices) { notices_ = &notices; }

  // Told after the player switched between full screen and the titled window.
  void OnWindowModeChanged(std::function<void()> changed) { mode_changed_ = std::move(changed); }

  // A replay in this window from here on: the viewer takes its keys and the window's close,
  // and nothing else the player does reaches the replayed game.
  void WatchReplay(std::unique_ptr<ReplayViewer> viewer) { viewer_ = std::move(viewer); }

  void WaitAndPump(events::Program& program, std::optional<std::int64_t> deadline_ms) override;
  // Runs the loop until the journal's line at this time falls due at the viewer's pace; false
  // once the viewer ended the replay.
  bool AwaitJournalLine(std::int64_t time_ms);
  // A frame that answers input is drawn now; the rest wait for the display's next refresh.
  void Present() override;

 private:
  class PadInput;

  // Waits for input or the deadline (none: until input comes), and translates what came.
  void Pump(std::optional<std::int64_t> deadline_ms, std::optional<std::int64_t> pad_repeat_due);
  void Translate(const SDL_Event& event);
  // Input for the program; none reaches a replayed game.
  void Post(const events::JournalEntry& input, bool repeat = false);
  // Ends the game, or the replay being watched.
  void DesktopClosed();
  void AnswerWindowKey(WindowKey key);
  void WindowEvent(const SDL_WindowEvent& event);
  void SizeChanged(int w, int h);
  float Twips(int pixels) const;
  // The next time the loop must wake for the platform's own doings: a screenshot being saved,
  // the note's fade.
  std::optional<std::int64_t> OwnWake() const;

  Window& window_;
  scene::Form& form_;
  Presenter& presenter_;
  MessageBoxes& boxes_;
  KeyState& keys_;
  Gamepads& pads_;
  Screenshots& screenshots_;
  FadingNote& note_;
  const events::Clock& clock_;
  Exposures exposures_;
  KeyMap key_map_;
  bool pause_on_focus_loss_ = false;
  std::function<void()> mode_changed_;
  store::Notices* notices_ = nullptr;
  bool answering_input_ = false;          // input came since the last frame
  events::Program* program_ = nullptr;    // the game being played, as it last waited here
  std::unique_ptr<ReplayViewer> viewer_;  // none but in a replay
};

}  // namespace platform

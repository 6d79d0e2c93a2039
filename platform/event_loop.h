// The event loop on SDL: waits for input, the next timer tick or the next allowed frame (to
// the microsecond), translates SDL's events for the program (or for an open message box) and
// presents frames.
#pragma once

#include <SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "events/clock.h"
#include "events/input_queue.h"
#include "events/platform.h"
#include "platform/exposures.h"
#include "platform/fading_note.h"
#include "platform/gamepads.h"
#include "platform/key_codes.h"
#include "platform/key_state.h"
#include "platform/message_boxes.h"
#include "platform/presenter.h"
#include "platform/screenshots.h"
#include "platform/window.h"
#include "scene/form.h"
#include "store/notices.h"

namespace platform {

class EventLoop : public events::EventLoop {
 public:
  EventLoop(Window& window, scene::Form& form, Presenter& presenter, MessageBoxes& boxes,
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
  // Another game in the same window starts with no input pending.
  void NewGame() { queue_.Clear(); }
  void SetComfort(const KeyMap& keys, bool pause_on_focus_loss) {
    key_map_ = keys;
    pause_on_focus_loss_ = pause_on_focus_loss;
  }

  // What the store says of the player's files is shown in the note too, as it comes.
  void ShowNotices(store::Notices& notices) { notices_ = &notices; }

  // Told after the player switched between full screen and the titled window.
  void OnWindowModeChanged(std::function<void()> changed) { mode_changed_ = std::move(changed); }

  void WaitAndPump(events::Program& program, std::optional<std::int64_t> deadline_ms) override;
  // A frame that answers input is drawn now; the rest wait for the display's next refresh.
  void Present() override;

 private:
  class PadInput;

  void Translate(const SDL_Event& event, events::Program& program);
  void AnswerWindowKey(WindowKey key);
  void WindowEvent(const SDL_WindowEvent& event, events::Program& program);
  void SizeChanged(int w, int h);
  float Twips(int pixels) const;
  void DeliverPending(events::Program& program);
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
  events::InputQueue queue_;
  KeyMap key_map_;
  bool pause_on_focus_loss_ = false;
  std::function<void()> mode_changed_;
  store::Notices* notices_ = nullptr;
  bool answering_input_ = false;  // input came since the last frame
};

}  // namespace platform

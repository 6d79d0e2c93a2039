// Waiting, event translation and folding, and the window events of the desktop.
#include "platform/event_loop.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "events/program.h"
#include "platform/key_codes.h"
#include "platform/notices_note.h"

namespace platform {
namespace {

constexpr int kBatch = 64;
// How often a screenshot being saved is looked in on: soon enough for the player to read at
// once where it went.
constexpr std::int64_t kScreenshotLookMs = 50;

}  // namespace

// The pads' input goes the keyboard's way, except that a message box takes only the confirm
// button, pressed and released while it is open: closing the game-over box ends the game,
// which no button held from play may do by accident.
class EventLoop::PadInput : public GamepadInput {
 public:
  PadInput(EventLoop& loop, events::Program& program) : loop_(loop), program_(program) {}

  void KeyDown(std::int16_t virtual_key, bool repeat) override {
    if (loop_.boxes_.AnyOpen()) return;
    loop_.answering_input_ = true;
    loop_.queue_.KeyDown(virtual_key, ShiftState(SDL_GetModState()), repeat);
  }
  // The program knows which command pauses; where the pointer is does not matter.
  void PauseCommand() override {
    if (loop_.boxes_.AnyOpen()) return;
    loop_.answering_input_ = true;
    loop_.queue_.PauseCommand();
  }
  // Only a box takes it; the same release rule as Space, so a button held as the box opened
  // does not close it.
  void ConfirmButton(bool down) override {
    if (!loop_.boxes_.AnyOpen()) return;
    loop_.answering_input_ = true;
    if (down) {
      loop_.boxes_.PadDown();
    } else {
      loop_.boxes_.PadUp();
    }
  }
  void BeforeRelease() override { loop_.DeliverPending(program_); }

 private:
  EventLoop& loop_;
  events::Program& program_;
};

void EventLoop::WaitAndPump(events::Program& program, std::optional<std::int64_t> deadline_ms) {
  std::optional<std::int64_t> wake = deadline_ms;
  if (presenter_.Pending()) {
    // A tick due within a frame of the next allowed frame draws that frame when it comes:
    // one wake-up instead of two, at the price of a frame drawn at most that much later.
    const std::int64_t frame = presenter_.NextFrameAt();
    if (!deadline_ms || *deadline_ms > frame + presenter_.FrameMs()) wake = frame;
  }
  for (const auto due : {pads_.NextRepeatDue(), OwnWake()}) {
    if (due && (!wake || *due < *wake)) wake = due;
  }
  std::optional<std::int64_t> timeout_ns;
  if (wake) timeout_ns = clock_.NanosecondsUntil(*wake);

  SDL_PumpEvents();
  if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && timeout_ns != 0 &&
      window_.WaitForInput(timeout_ns)) {
    SDL_PumpEvents();
  }
  SDL_Event events[kBatch];
  int n = 0;
  while ((n = SDL_PeepEvents(events, kBatch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
    for (int i = 0; i < n; ++i) Translate(events[i], program);
  }
  pads_.AddReadMappings();
  PadInput pad_input(*this, program);
  const std::int64_t now_ms = clock_.NowMs();
  pads_.RepeatDue(now_ms, pad_input);
  screenshots_.Report(note_, now_ms);
  // Every pass looks, so the environment is read only when there is something to say.
  if (const std::vector<std::string> said =
          notices_ ? notices_->TakeUnshown() : std::vector<std::string>();
      !said.empty()) {
    note_.Show(NoticesNote(said, std::getenv("HOME")), now_ms);
  }
  note_.Update(now_ms);
  DeliverPending(program);
}

std::optional<std::int64_t> EventLoop::OwnWake() const {
  if (screenshots_.Busy()) return clock_.NowMs() + kScreenshotLookMs;
  return note_.NextChangeAt();
}

void EventLoop::DeliverPending(events::Program& program) {
  // Input that came before a box opened waits for it to close and for the handler that opened
  // it to end: keys and clicks go to the box, and handlers run one at a time.
  if (!boxes_.AnyOpen() && !program.HandlerRunning()) queue_.DeliverTo(program);
}

void EventLoop::Present() {
  presenter_.Present(clock_.NowMs(), std::exchange(answering_input_, false));
}

void EventLoop::Translate(const SDL_Event& event, events::Program& program) {
  if (exposures_.Take(event)) return;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      answering_input_ = true;
      break;
    default:
      break;
  }
  switch (event.type) {
    case SDL_QUIT:
      program.Close();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == window_.Id()) WindowEvent(event.window, program);
      break;
    case SDL_KEYDOWN: {
      if (const WindowKey window_key = WindowKeyOf(event.key.keysym);
          window_key != WindowKey::kNone) {
        if (event.key.repeat == 0) AnswerWindowKey(window_key);
        break;
      }
      const std::int16_t key = key_map_.VirtualKey(event.key.keysym.sym);
      keys_.Press(key);
      if (boxes_.AnyOpen()) {
        boxes_.KeyDown(event.key.keysym.sym, event.key.repeat != 0);
      } else {
        queue_.KeyDown(key, ShiftState(event.key.keysym.mod), event.key.repeat != 0);
      }
      break;
    }
    case SDL_KEYUP:
      // What came before the release is handed over while the key still reads as held.
      DeliverPending(program);
      keys_.Release(key_map_.VirtualKey(event.key.keysym.sym));
      boxes_.KeyUp(event.key.keysym.sym);
      break;
    case SDL_MOUSEMOTION:
      if (!boxes_.AnyOpen()) {
        queue_.MouseMove(ButtonMask(event.motion.state), ShiftState(SDL_GetModState()),
                         Twips(event.motion.x), Twips(event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (boxes_.AnyOpen()) {
        boxes_.ButtonDown(event.button.x, event.button.y);
      } else {
        queue_.MouseDown(Twips(event.button.x), Twips(event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (boxes_.AnyOpen()) {
        boxes_.ButtonUp(event.button.x, event.button.y);
      } else {
        queue_.MouseUp(Twips(event.button.x), Twips(event.button.y));
      }
      break;
    default: {
      PadInput pad_input(*this, program);
      pads_.Handle(event, clock_.NowMs(), pad_input);
      break;
    }
  }
}

// The window's own keys never reach the game's handlers. A screenshot may show a box; the
// others do nothing while one is open.
void EventLoop::AnswerWindowKey(WindowKey key) {
  if (key == WindowKey::kScreenshot) {
    screenshots_.Save(presenter_.Snapshot());
    return;
  }
  if (boxes_.AnyOpen()) return;
  answering_input_ = true;
  if (key == WindowKey::kPause) {
    queue_.PauseCommand();
  } else {
    window_.ToggleFullScreen();
    // The resize paints the picture again; the window manager's exposures come later.
    exposures_.ModeSwitched();
    if (mode_changed_) mode_changed_();
  }
}

void EventLoop::WindowEvent(const SDL_WindowEvent& event, events::Program& program) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      program.Close();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A game over waits in its box; the player comes back to it as it was.
      if (pause_on_focus_loss_ && !boxes_.AnyOpen()) queue_.PauseIfRunning();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SDL gives up full screen while the window is minimized or hidden and takes it again
      // after, each time saying so with the size it already had: no resize for the game. Just
      // after a switch of full screen the window manager's own resize can say the size again,
      // and SDL then makes the framebuffer anew: the game's resize paints it again.
      if (Twips(event.data1) == form_.Width() && Twips(event.data2) == form_.Height() &&
          !exposures_.Switching()) {
        break;
      }
      SizeChanged(event.data1, event.data2);
      queue_.Resize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The game's own minimize already ran Form_Resize inside its write.
      if (window_.Minimized()) queue_.Resize();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (window_.Restored()) {
        window_.AwaitExposure();
        int w = 0, h = 0;
        window_.Size(w, h);
        SizeChanged(w, h);
        queue_.Resize();
      }
      break;
    default:
      break;
  }
}

float EventLoop::Twips(int pixels) const {
  return static_cast<float>(pixels) * form_.TwipsPerPixel();
}

void EventLoop::SizeChanged(int w, int h) {
  form_.SetSizeInPixels(w, h);
  boxes_.SetWindowSize(w, h);
  note_.SetWindowWidth(w);
  presenter_.RedrawAll();
}

}  // namespace platform

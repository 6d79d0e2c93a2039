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
class SdlEventLoop::PadInput : public GamepadInput {
 public:
  PadInput(SdlEventLoop& loop, events::Program& program) : loop_(loop), program_(program) {}

  void KeyDown(std::int16_t virtual_key, bool repeat) override {
    if (loop_.boxes_.AnyOpen()) return;
    loop_.answering_input_ = true;
    program_.Post({.kind = events::JournalKind::Key,
                   .key = virtual_key,
                   .shift = ShiftState(SDL_GetModState())},
                  repeat);
  }
  // The program knows which command pauses; where the pointer is does not matter.
  void PauseCommand() override {
    if (loop_.boxes_.AnyOpen()) return;
    loop_.answering_input_ = true;
    program_.Post({.kind = events::JournalKind::Pause});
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
  void BeforeRelease() override { program_.DeliverPending(); }

 private:
  SdlEventLoop& loop_;
  events::Program& program_;
};

void SdlEventLoop::WaitAndPump(events::Program& program, std::optional<std::int64_t> deadline_ms) {
  program_ = &program;
  Pump(deadline_ms, pads_.NextRepeatDue());
  PadInput pad_input(*this, program);
  pads_.RepeatDue(clock_.NowMs(), pad_input);
  program.DeliverPending();
}

bool SdlEventLoop::AwaitJournalLine(std::int64_t time_ms) {
  events::ReplayPace& pace = viewer_->Pace();
  // The journal's first line falls now.
  if (!pace.Anchored()) pace.Anchor(time_ms, clock_.NowMs());
  for (;;) {
    // None while paused: the window stays alive meanwhile.
    const std::optional<std::int64_t> wait = pace.WaitFor(time_ms, clock_.NowMs());
    Pump(wait ? std::optional(clock_.NowMs() + *wait) : std::nullopt, std::nullopt);
    if (viewer_->Ended()) return false;
    if (wait == 0) return true;
    Present();
  }
}

void SdlEventLoop::Pump(std::optional<std::int64_t> deadline_ms,
                        std::optional<std::int64_t> pad_repeat_due) {
  // Nothing drawn yet still sleeps with the window shown.
  window_.FinishShowing();
  std::optional<std::int64_t> wake = deadline_ms;
  if (presenter_.Pending()) {
    // A tick due within a frame of the next allowed frame draws that frame when it comes:
    // one wake-up instead of two, at the price of a frame drawn at most that much later.
    const std::int64_t frame = presenter_.NextFrameAt();
    if (!deadline_ms || *deadline_ms > frame + presenter_.FrameMs()) wake = frame;
  }
  for (const auto due : {pad_repeat_due, OwnWake()}) {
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
    for (int i = 0; i < n; ++i) Translate(events[i]);
  }
  pads_.AddReadMappings();
  const std::int64_t now_ms = clock_.NowMs();
  screenshots_.Report(note_, now_ms);
  // Every pass looks, so the environment is read only when there is something to say.
  if (const std::vector<std::string> said =
          notices_ ? notices_->TakeUnshown() : std::vector<std::string>();
      !said.empty()) {
    note_.Show(NoticesNote(said, std::getenv("HOME")), now_ms);
  }
  note_.Update(now_ms);
}

void SdlEventLoop::Post(const events::JournalEntry& input, bool repeat) {
  if (!viewer_) program_->Post(input, repeat);
}

void SdlEventLoop::DesktopClosed() {
  if (viewer_) {
    viewer_->End();
  } else {
    program_->Close();
  }
}

std::optional<std::int64_t> SdlEventLoop::OwnWake() const {
  if (screenshots_.Busy()) return clock_.NowMs() + kScreenshotLookMs;
  return note_.NextChangeAt();
}

void SdlEventLoop::Present() {
  presenter_.Present(clock_.NowMs(), std::exchange(answering_input_, false));
}

void SdlEventLoop::Translate(const SDL_Event& event) {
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
  if (event.type == SDL_QUIT) return DesktopClosed();
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.windowID == window_.Id()) WindowEvent(event.window);
    return;
  }
  if (event.type == SDL_KEYDOWN) {
    // The viewer's keys first: its P is no game's pause.
    if (viewer_ && viewer_->KeyDown(event.key.keysym.sym, event.key.repeat != 0, clock_.NowMs())) {
      return;
    }
    if (const WindowKey window_key = WindowKeyOf(event.key.keysym);
        window_key != WindowKey::kNone) {
      if (event.key.repeat == 0) AnswerWindowKey(window_key);
      return;
    }
  }
  // Nothing else the player does reaches a replayed game, nor the boxes it shows.
  if (viewer_) return;
  switch (event.type) {
    case SDL_KEYDOWN: {
      const std::int16_t key = key_map_.VirtualKey(event.key.keysym.sym);
      keys_.Press(key);
      if (boxes_.AnyOpen()) {
        boxes_.KeyDown(event.key.keysym.sym, event.key.repeat != 0);
      } else {
        Post({.kind = events::JournalKind::Key,
              .key = key,
              .shift = ShiftState(event.key.keysym.mod)},
             event.key.repeat != 0);
      }
      break;
    }
    case SDL_KEYUP:
      // What came before the release is handed over while the key still reads as held.
      program_->DeliverPending();
      keys_.Release(key_map_.VirtualKey(event.key.keysym.sym));
      boxes_.KeyUp(event.key.keysym.sym);
      break;
    case SDL_MOUSEMOTION:
      if (!boxes_.AnyOpen()) {
        Post({.kind = events::JournalKind::Move,
              .buttons = ButtonMask(event.motion.state),
              .shift = ShiftState(SDL_GetModState()),
              .x = Twips(event.motion.x),
              .y = Twips(event.motion.y)});
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (boxes_.AnyOpen()) {
        boxes_.ButtonDown(event.button.x, event.button.y);
      } else {
        Post({.kind = events::JournalKind::Press,
              .x = Twips(event.button.x),
              .y = Twips(event.button.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (boxes_.AnyOpen()) {
        boxes_.ButtonUp(event.button.x, event.button.y);
      } else {
        Post({.kind = events::JournalKind::Release,
              .x = Twips(event.button.x),
              .y = Twips(event.button.y)});
      }
      break;
    default: {
      PadInput pad_input(*this, *program_);
      pads_.Handle(event, clock_.NowMs(), pad_input);
      break;
    }
  }
}

// The window's own keys never reach the game's handlers. A screenshot may show a box; the
// others do nothing while one is open.
void SdlEventLoop::AnswerWindowKey(WindowKey key) {
  if (key == WindowKey::kScreenshot) {
    screenshots_.Save(presenter_.Snapshot());
    return;
  }
  if (boxes_.AnyOpen()) return;
  answering_input_ = true;
  if (key == WindowKey::kPause) {
    Post({.kind = events::JournalKind::Pause});
  } else {
    window_.ToggleFullScreen();
    // The resize paints the picture again; the window manager's exposures come later.
    exposures_.ModeSwitched();
    if (mode_changed_) mode_changed_();
  }
}

void SdlEventLoop::WindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      DesktopClosed();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A game over waits in its box; the player comes back to it as it was.
      if (pause_on_focus_loss_ && !boxes_.AnyOpen())
        Post({.kind = events::JournalKind::PauseIfRunning});
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SDL gives up full screen while the window is minimized or hidden and takes it again
      // after, each time saying so with the size it already had: no resize for the game. Just
      // after a switch of full screen the window manager's own resize can say the size again,
      // and SDL then makes the framebuffer anew: the game's resize paints it again.
      // A replay's form keeps its journal's size whatever the window's.
      if (!viewer_ && Twips(event.data1) == form_.Width() && Twips(event.data2) == form_.Height() &&
          !exposures_.Switching()) {
        break;
      }
      SizeChanged(event.data1, event.data2);
      Post({.kind = events::JournalKind::Resize});
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The game's own minimize already ran Form_Resize inside its write.
      if (window_.Minimized()) Post({.kind = events::JournalKind::Resize});
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (window_.Restored()) {
        window_.AwaitExposure();
        int w = 0, h = 0;
        window_.Size(w, h);
        SizeChanged(w, h);
        Post({.kind = events::JournalKind::Resize});
      }
      break;
    default:
      break;
  }
}

float SdlEventLoop::Twips(int pixels) const {
  return static_cast<float>(pixels) * form_.TwipsPerPixel();
}

void SdlEventLoop::SizeChanged(int w, int h) {
  boxes_.SetWindowSize(w, h);
  note_.SetWindowWidth(w);
  if (viewer_) {
    // The replayed game gets no resize, so nothing of its paints the picture again.
    viewer_->SetWindowWidth(w);
    presenter_.RedrawAllWithPicture();
  } else {
    form_.SetSizeInPixels(w, h);
    presenter_.RedrawAll();
  }
}

}  // namespace platform

// The SDL event loop with a real window on SDL's dummy video driver, fed with SDL_PushEvent:
// a quick tap, input held back by a message box, the desktop's minimize and restore, and the
// desktop closing the window while a box is open.
#include "platform/event_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/menu.h"
#include "events/program.h"
#include "platform/game_platform.h"
#include "platform/tests/video/game_platform_inside.h"

namespace platform {
namespace {

// Handlers are plain functions, so they record through these.
std::vector<std::string> trail;
struct Rig;
Rig* rig = nullptr;

// The game's platform around a program with the test's handlers, every timer off but Timer3.
// The test program has started SDL; the pads are opened by the tests that use them.
struct Rig {
  explicit Rig(const events::Handlers& handlers)
      : platform(form, clock,
                 {.assets = STARZAP_ASSETS_DIR,
                  .scale = 1,
                  .menu = handlers.menu,
                  .start_sdl = false,
                  .sound = false}) {
    if (!platform.Ok()) throw std::runtime_error(SDL_GetError());
    trail.clear();
    rig = this;
    for (scene::Timer* timer : form.Timers()) timer->SetEnabled(timer == &form.Timer3);
    program.emplace(form, clock, platform.Calls(), handlers);
    program->Start();
  }
  ~Rig() { rig = nullptr; }

  // Takes whatever is queued and delivers it, waiting a few milliseconds at most.
  void Pump() { GamePlatformInside::Parts(platform).loop.WaitAndPump(*program, clock.NowMs()); }
  std::uint32_t WindowId() { return GamePlatformInside::GameWindow(platform).Id(); }
  MessageBoxes& Boxes() { return GamePlatformInside::Parts(platform).boxes; }

  scene::Form form;
  events::SteadyClock clock;
  GamePlatform platform;
  std::optional<events::Program> program;
};

void Push(SDL_EventType type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.windowID = rig->WindowId();
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = rig->WindowId();
  event.window.event = what;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushSizeChanged(int w, int h) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = rig->WindowId();
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  event.window.data1 = w;
  event.window.data2 = h;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(SdlEventLoop, AQuickTapReadsAsHeldInItsOwnKeyDown) {
  events::Handlers h;
  h.Form_KeyDown = [](events::Program& p, std::int16_t, std::int16_t) {
    trail.push_back(p.desktop.GetAsyncKeyState(events::VK_SPACE) ? "space held" : "space up");
  };
  Rig r(h);
  // Pressed and released within one batch: the release must not overtake the press.
  Push(SDL_KEYDOWN, SDLK_SPACE);
  Push(SDL_KEYUP, SDLK_SPACE);
  r.Pump();
  Push(SDL_KEYDOWN, SDLK_a);
  r.Pump();
  EXPECT_EQ(trail, (std::vector<std::string>{"space held", "space up"}));
}

// 'A' opens a box; 'B' came in the same batch, before the box. The first tick of Timer3 finds
// the box open and closes it with Enter; its second tick ends the program.
void OpenABoxOnA(events::Program& p, std::int16_t key, std::int16_t) {
  if (key == 'A') {
    trail.push_back("A");
    Push(SDL_KEYDOWN, SDLK_c);  // pressed while the box is open: the box's, not the window's
    p.MsgBox("Hold on", "Box");
    trail.push_back("A after the box");
  } else {
    trail.push_back(std::string(1, static_cast<char>(key)) +
                    (rig->Boxes().AnyOpen() ? " under the box" : ""));
  }
}

TEST(SdlEventLoop, InputFromBeforeABoxWaitsUntilTheHandlerThatOpenedItEnds) {
  events::Handlers h;
  h.Form_KeyDown = OpenABoxOnA;
  h.Timer3_Timer = [](events::Program& p) {
    trail.push_back("tick");
    if (!rig->Boxes().AnyOpen()) p.Unload();
    Push(SDL_KEYDOWN, SDLK_RETURN);
  };
  Rig r(h);
  Push(SDL_KEYDOWN, SDLK_a);
  Push(SDL_KEYDOWN, SDLK_b);
  r.program->Run();
  EXPECT_EQ(trail, (std::vector<std::string>{"A", "tick", "A after the box", "B", "tick"}));
}

struct CloseCase {
  const char* name;
  void (*close)();
};

const CloseCase kCloseCases[] = {
    {"the desktop asks the program to quit", PushQuit},
    {"the window's close button", [] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }},
};

void (*close_window)() = nullptr;

TEST(SdlEventLoop, TheDesktopClosingTheWindowUnderABoxEndsEverything) {
  for (const CloseCase& c : kCloseCases) {
    SCOPED_TRACE(c.name);
    close_window = c.close;
    events::Handlers h;
    h.Form_KeyDown = OpenABoxOnA;
    // Runs while the box is open; the desktop's close then comes with the next pump. Should
    // the close go unheard, the third tick ends the run rather than leave it waiting.
    h.Timer3_Timer = [](events::Program& p) {
      trail.push_back("tick");
      if (trail.size() == 4) p.Unload();
      close_window();
    };
    Rig r(h);
    Push(SDL_KEYDOWN, SDLK_a);
    r.program->Run();
    EXPECT_TRUE(r.program->Ended());
    EXPECT_EQ(trail, (std::vector<std::string>{"A", "tick"}));
  }
}

enum class Step { kDesktopMinimizes, kGameMinimizes, kDesktopRestores, kSameSize, kNarrower };

struct WindowCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> resizes;
};

// The dummy display is 1024 pixels wide: 15360 twips.
const WindowCase kWindowCases[] = {
    {"the desktop minimizes and restores",
     {Step::kDesktopMinimizes, Step::kDesktopRestores},
     {"resize 15360", "resize 15360"}},
    {"the game minimizes itself: the desktop's answer raises no second Resize",
     {Step::kGameMinimizes, Step::kDesktopRestores},
     {"resize 15360", "resize 15360"}},
    {"a restore that ends no minimize", {Step::kDesktopRestores}, {}},
    // SDL says so whenever it gives up full screen and takes it again.
    {"the size the window had, reported again", {Step::kSameSize}, {}},
    {"a narrower window", {Step::kNarrower}, {"resize 12000"}},
};

TEST(SdlEventLoop, MinimizeAndRestoreEachRaiseOneResize) {
  for (const WindowCase& c : kWindowCases) {
    SCOPED_TRACE(c.name);
    events::Handlers h;
    h.Form_Resize = [](events::Program& p) {
      trail.push_back("resize " + std::to_string(static_cast<int>(p.form.Width())));
    };
    Rig r(h);
    r.Pump();  // what showing the window raised comes first
    trail.clear();
    for (const Step step : c.steps) {
      switch (step) {
        case Step::kDesktopMinimizes:
          PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
          break;
        case Step::kGameMinimizes:
          r.form.SetWindowState(1);
          PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
          break;
        case Step::kDesktopRestores:
          // Whatever size the minimized window had, the restore reads the window's own.
          r.form.SetSizeInPixels(1, 1);
          PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
          break;
        case Step::kSameSize:
          PushSizeChanged(1024, 768);
          break;
        case Step::kNarrower:
          PushSizeChanged(800, 768);
          break;
      }
      r.Pump();
    }
    EXPECT_EQ(trail, c.resizes);
  }
}

// F11 tells the game which the window now is and the titled window's size, which the next start
// opens with.
TEST(EventLoop, EachSwitchOfFullScreenTellsTheNewModeAndTheTitledSize) {
  Rig r(events::Handlers{});
  std::vector<std::string> told;
  r.platform.OnWindowModeChanged([&](bool full_screen, events::WindowSize framed) {
    told.push_back(std::string(full_screen ? "full screen " : "titled ") +
                   std::to_string(framed.width) + "x" + std::to_string(framed.height));
  });
  for (int press = 0; press < 2; ++press) {
    Push(SDL_KEYDOWN, SDLK_F11);
    Push(SDL_KEYUP, SDLK_F11);
    r.Pump();
  }
  EXPECT_EQ(told, (std::vector<std::string>{"titled 800x600", "full screen 800x600"}));
}

// A virtual pad: its south button tapped within one batch reads as Space held in its own
// KeyDown, Start runs the menu's pause command, and a box takes only the south button or Start
// pressed and released while it is open, as its OK (a button held from play would end the game
// by closing the game-over box).
TEST(SdlEventLoop, GamepadInputGoesTheKeyboardsWayAndOnlyItsConfirmIntoABox) {
  // The dummy driver's window never has the keyboard focus, without which SDL drops presses.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  events::Handlers h;
  h.Form_KeyDown = [](events::Program& p, std::int16_t key, std::int16_t) {
    trail.push_back(std::to_string(key) +
                    (p.desktop.GetAsyncKeyState(events::VK_SPACE) ? " space held" : " space up"));
  };
  h.Label4_Click = [](events::Program&) { trail.push_back("Label4_Click"); };
  h.Label10_Click = [](events::Program&) { trail.push_back("Label10_Click"); };
  const events::MenuCommand menu[]{
      {&scene::Form::Label4, &events::Handlers::Label4_Click, false},
      {&scene::Form::Label10, &events::Handlers::Label10_Click, true},
  };
  h.menu = menu;
  Rig r(h);
  GamePlatformInside::Parts(r.platform).pads.Open(kDefaultKeyRepeat);
  SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  r.Pump();
  auto set = [&](SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
    SDL_PumpEvents();
  };
  set(SDL_CONTROLLER_BUTTON_A, true);
  set(SDL_CONTROLLER_BUTTON_A, false);
  r.Pump();
  set(SDL_CONTROLLER_BUTTON_START, true);
  set(SDL_CONTROLLER_BUTTON_START, false);
  r.Pump();
  EXPECT_EQ(trail, (std::vector<std::string>{"32 space held", "Label10_Click"}));

  set(SDL_CONTROLLER_BUTTON_A, true);
  r.Pump();
  const int box = r.Boxes().Open("Game Over!", "Game Ovar!");
  set(SDL_CONTROLLER_BUTTON_A, false);
  set(SDL_CONTROLLER_BUTTON_B, true);
  set(SDL_CONTROLLER_BUTTON_B, false);
  set(SDL_CONTROLLER_BUTTON_START, true);
  r.Pump();
  EXPECT_TRUE(r.Boxes().IsOpen(box));
  set(SDL_CONTROLLER_BUTTON_START, false);
  r.Pump();
  EXPECT_FALSE(r.Boxes().IsOpen(box));
  const int second = r.Boxes().Open("Game Over!", "Game Ovar!");
  set(SDL_CONTROLLER_BUTTON_A, true);
  set(SDL_CONTROLLER_BUTTON_A, false);
  r.Pump();
  EXPECT_FALSE(r.Boxes().IsOpen(second));
  // Start and the south button pressed in a box reach no handler.
  EXPECT_EQ(trail, (std::vector<std::string>{"32 space held", "Label10_Click", "32 space held"}));
  SDL_JoystickClose(pad);
}

}  // namespace
}  // namespace platform

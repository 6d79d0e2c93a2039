// The event loop and presenter together, in a real window on SDL's dummy video driver and a
// virtual clock: what input changes is on screen before the loop sleeps again, what timers
// animate keeps to the refresh rate, and the exposure after a show or a switch of full screen
// keeps the painted picture while a later one wipes it where it uncovered alone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "events/program.h"
#include "platform/game_platform.h"
#include "platform/tests/video/game_platform_inside.h"

// Last: it brings the X11 headers and their macros.
#include <SDL_syswm.h>

namespace platform {
namespace {

events::Handlers TestHandlers() {
  events::Handlers h;
  // A key moves the ship; the frame timer writes a caption: input and animation.
  h.Form_KeyDown = [](events::Program& program, std::int16_t, std::int16_t) {
    program.form.Image1.SetLeft(program.form.Image1.Left() + 300);
  };
  h.Timer24_Timer = [](events::Program& program) {
    program.form.Label2.SetCaption(program.form.Label2.Caption() + ".");
  };
  h.Form_Resize = [](events::Program& program) {
    program.form.PaintPicture(program.form.Image5.GetPicture(), 1000, 1000);
  };
  return h;
}

// Only the frame timer runs, so the one timer-made change per tick is known.
void OnlyFrameTimer(scene::Form& form) {
  for (scene::Timer* timer : form.Timers()) timer->SetEnabled(timer == &form.Timer24);
}

class Presenting : public ::testing::Test {
 protected:
  Presenting() { OnlyFrameTimer(form); }

  // The game's platform, on the dummy driver the test program has started.
  static GamePlatform& Opened(GamePlatform& platform) {
    if (!platform.Ok()) throw std::runtime_error(SDL_GetError());
    return platform;
  }

  // One turn of the program's loop that sleeps for nothing: what is queued is handled.
  void Turn() {
    loop.WaitAndPump(program, clock.NowMs());
    program.DeliverDueTicks();
    loop.Present();
  }

  void PushKey(SDL_Keycode key, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = window.Id();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
  }

  void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window.Id();
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  // The window system's word that an area of the window was uncovered, as X11 sends it.
  void PushExposure(const scene::PixelRect& area) {
    exposure.subsystem = SDL_SYSWM_X11;
    exposure.msg.x11.event.xexpose = {};
    exposure.msg.x11.event.xexpose.type = Expose;
    exposure.msg.x11.event.xexpose.window = static_cast<::Window>(window.NativeHandle());
    exposure.msg.x11.event.xexpose.x = area.x;
    exposure.msg.x11.event.xexpose.y = area.y;
    exposure.msg.x11.event.xexpose.width = area.w;
    exposure.msg.x11.event.xexpose.height = area.h;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &exposure;
    SDL_PushEvent(&event);
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  }

  // The window's pixel at x, y; (300, 300) lies in the middle of where the background picture
  // is painted.
  Uint32 PixelAt(int x, int y) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window.Handle());
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
  }
  Uint32 PictureAreaPixel() { return PixelAt(300, 300); }

  SDL_SysWMmsg exposure{};

  scene::Form form;
  events::VirtualClock clock;
  GamePlatform platform{
      form, clock, {.assets = STARZAP_ASSETS_DIR, .scale = 1, .start_sdl = false, .sound = false}};
  Window& window = GamePlatformInside::GameWindow(Opened(platform));
  Presenter& presenter = GamePlatformInside::Parts(platform).presenter;
  SdlEventLoop& loop = GamePlatformInside::Parts(platform).loop;
  events::Program program{form, clock, platform.Calls(), TestHandlers()};
};

TEST_F(Presenting, AKeyIsOnScreenBeforeTheLoopSleepsAgainAndTimerFramesKeepTheCap) {
  ASSERT_TRUE(window.Ok()) << SDL_GetError();
  program.Start();
  Turn();
  const std::uint64_t first = presenter.FramesPushed();
  ASSERT_GE(first, 1u);
  ASSERT_FALSE(presenter.Pending());
  const std::int64_t cap = presenter.FrameMs();
  ASSERT_GT(cap, 15);  // a 15-ms tick falls inside one refresh

  // The frame timer ticks within the refresh after the first frame: it waits for the cap.
  clock.Set(15);
  Turn();
  EXPECT_EQ(presenter.FramesPushed(), first);
  EXPECT_TRUE(presenter.Pending());

  // A key in the same refresh is drawn at once, with the tick's change under it.
  PushKey(SDLK_LEFT, SDL_SCANCODE_LEFT);
  Turn();
  EXPECT_EQ(presenter.FramesPushed(), first + 1);
  EXPECT_FALSE(presenter.Pending());

  // The cap counts on from that frame for the next tick's change.
  clock.Set(30);
  Turn();
  EXPECT_EQ(presenter.FramesPushed(), first + 1);
  clock.Set(15 + cap - 1);
  Turn();
  EXPECT_EQ(presenter.FramesPushed(), first + 1);
  clock.Set(15 + cap);
  Turn();
  EXPECT_EQ(presenter.FramesPushed(), first + 2);
  EXPECT_FALSE(presenter.Pending());
}

TEST_F(Presenting, TheExposureAfterAShowKeepsThePaintedPictureALaterOneWipesOnlyItsArea) {
  ASSERT_TRUE(window.Ok()) << SDL_GetError();
  program.Start();  // shown, then Resize paints the picture
  Turn();
  const Uint32 painted = PictureAreaPixel(), elsewhere = PixelAt(500, 300);
  ASSERT_NE(painted, 0u) << "the picture was painted";
  ASSERT_NE(elsewhere, 0u) << "the picture was painted";

  PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
  PushExposure({0, 0, 1024, 768});
  clock.Set(100);
  Turn();
  EXPECT_EQ(PictureAreaPixel(), painted);

  // Exposed without saying where: the window system lost nothing the framebuffer lacks.
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  clock.Set(200);
  Turn();
  EXPECT_EQ(PictureAreaPixel(), painted);

  // Uncovered later: that area is drawn again and the picture is gone from it alone.
  PushExposure({250, 250, 100, 80});
  clock.Set(300);
  Turn();
  EXPECT_EQ(PictureAreaPixel(), 0u);
  EXPECT_EQ(PixelAt(500, 300), elsewhere);
}

// The window manager answers F11 with exposures, in one batch or several on a busy machine:
// none of them is a window that lay over the game's.
TEST_F(Presenting, ExposuresSoonAfterASwitchOfFullScreenKeepThePaintedPicture) {
  ASSERT_TRUE(window.Ok()) << SDL_GetError();
  program.Start();
  Turn();
  const Uint32 painted = PictureAreaPixel();
  ASSERT_NE(painted, 0u) << "the picture was painted";

  clock.Set(1000);
  PushKey(SDLK_F11, SDL_SCANCODE_F11);
  Turn();
  ASSERT_EQ(PictureAreaPixel(), painted) << "the resize painted it again";
  for (const std::int64_t at : {1000, 1900}) {
    PushExposure({250, 250, 100, 80});
    clock.Set(at);
    Turn();
    EXPECT_EQ(PictureAreaPixel(), painted) << "an exposure at " << at;
  }
  PushExposure({250, 250, 100, 80});
  clock.Set(2100);
  Turn();
  EXPECT_EQ(PictureAreaPixel(), 0u) << "uncovered a good while after the switch";
}

}  // namespace
}  // namespace platform

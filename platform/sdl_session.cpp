// SDL's video and the font engine, started and stopped.
#include "platform/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

SdlSession::SdlSession() {
  // Keeping the screen saver off goes through the desktop's message bus, which may first have
  // to be started; a game the player is steering keeps the screen awake anyway.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window is borderless, so on Wayland it needs no decoration library (which would only
  // look for its plugins and complain on standard error where there are none).
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "starzap: cannot start video: %s\n", SDL_GetError());
    return;
  }
  // Without a display SDL falls back to drawing nowhere; a game nobody can see should say so
  // and stop, unless that was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!std::getenv("SDL_VIDEODRIVER") && driver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "starzap: no display to open the window on\n");
    SDL_Quit();
    return;
  }
  // On X11 the window's own software framebuffer, not one through an OpenGL renderer: much
  // quicker to start and far smaller in memory. Wayland has no such framebuffer, so there SDL
  // keeps its default and the window surface goes through a renderer.
  if (driver && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_StopTextInput();
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "starzap: cannot start fonts: %s\n", TTF_GetError());
    SDL_Quit();
    return;
  }
  ok_ = true;
}

SdlSession::~SdlSession() {
  if (!ok_) return;
  TTF_Quit();
  SDL_Quit();
}

}  // namespace platform

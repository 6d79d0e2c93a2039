// SDL's floor for the first frame: a bare program that opens a full-screen window, on X11
// through the same software framebuffer as the game, shows one filled frame, then waits until
// it is asked to go. bench/first_frame.sh starts it beside the game. The window is as SDL
// offers it (SDL_WINDOW_FULLSCREEN_DESKTOP); with "borderless", SDL_WINDOW_BORDERLESS too, as
// the game once asked; with "mapped-full", a borderless window mapped in the window manager's
// full-screen state, as the game now opens it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

// The full-screen state, read by the window manager as the window is mapped.
void MapInFullScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  Atom full = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False),
                  XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&full), 1);
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  const bool mapped_full = std::strcmp(mode, "mapped-full") == 0;
  const Uint32 flags = mapped_full ? SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS
                       : std::strcmp(mode, "borderless") == 0
                           ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS
                           : SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect screen{0, 0, 1024, 768};
  SDL_GetDisplayBounds(0, &screen);
  SDL_Window* window = SDL_CreateWindow("bare", screen.x, screen.y, screen.w, screen.h, flags);
  if (window && mapped_full) {
    MapInFullScreen(window);
    SDL_ShowWindow(window);
  }
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 96, 0));
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

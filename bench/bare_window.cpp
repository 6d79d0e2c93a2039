// SDL's floor for the first frame: a bare program that opens a full-screen window as SDL
// offers it (SDL_WINDOW_FULLSCREEN_DESKTOP; with "borderless", SDL_WINDOW_BORDERLESS too, as
// the game once asked), on X11 through the same software framebuffer as the game, shows one
// filled frame, then waits until it is asked to go. bench/first_frame.sh starts it beside the
// game.
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool borderless = argc > 1 && std::strcmp(argv[1], "borderless") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect screen{0, 0, 1024, 768};
  SDL_GetDisplayBounds(0, &screen);
  SDL_Window* window = SDL_CreateWindow("bare", screen.x, screen.y, screen.w, screen.h,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP);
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

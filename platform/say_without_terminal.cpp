// The desktop's box for a player with no terminal.
#include "platform/say_without_terminal.h"

#include <SDL.h>
#include <unistd.h>

namespace platform {

void SayWithoutTerminal(const std::string& text) {
  if (::isatty(STDERR_FILENO)) return;
  // A signal to end still ends the process while the box is up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Starzap", text.c_str(), nullptr);
  SDL_Quit();
}

}  // namespace platform

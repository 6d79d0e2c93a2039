// SDL start and stop, the assets folder and the start-up measurement stamp.
#include "platform/startup.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* kComposeFile = "XCOMPOSEFILE";

// SDL's video, started without X's compose table: the game reads no text, and Xlib parses that
// half a megabyte, a character at a time, as SDL opens its input method, which took most of
// SDL's start. The environment changes for that alone, so no other thread may read it
// meanwhile; the message bus, which SDL reaches as its events start and may have to launch,
// gets the player's environment.
int InitVideoWithoutComposeTable() {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return -1;
  const char* own = std::getenv(kComposeFile);
  const std::string own_file = own ? own : "";
  setenv(kComposeFile, "/dev/null", 1);
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (own) {
    setenv(kComposeFile, own_file.c_str(), 1);
  } else {
    unsetenv(kComposeFile);
  }
  return result;
}

}  // namespace

SdlSession::SdlSession() {
  // Keeping the screen saver off goes through the desktop's message bus, which may first have
  // to be started; a game the player is steering keeps the screen awake anyway.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window is borderless, so on Wayland it needs no decoration library (which would only
  // look for its plugins and complain on standard error where there are none).
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
  if (InitVideoWithoutComposeTable() != 0) {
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

std::string ColourDepthProblem(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  if (format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(format) &&
      SDL_BITSPERPIXEL(format) >= 15) {
    return {};
  }
  const int bits = static_cast<int>(SDL_BITSPERPIXEL(format));
  return "the display has " +
         (bits > 0 ? std::to_string(bits) + "-bit colour" : std::string("no true-colour visual")) +
         "; the game needs a display of 16-bit colour or more (24 at best)";
}

SdlSession::~SdlSession() {
  if (!ok_) return;
  TTF_Quit();
  SDL_Quit();
}

namespace {

// Beside the binary in a build; under ../share when installed under another prefix than the
// one configured (a package staged elsewhere, a copy moved as a whole), in the games layout of
// the Debian package or the plain one.
constexpr const char* kBesideTheBinary[] = {"assets/", "../share/games/starzap/",
                                            "../share/starzap/"};

std::string BinaryFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return "";
  const std::string binary_folder = base;
  SDL_free(base);
  return binary_folder;
}

}  // namespace

std::string AssetsFolder(const std::string& installed_folder) {
  const std::string binary_folder = BinaryFolder();
  if (binary_folder.empty()) return installed_folder;
  return AssetsFolderFrom(binary_folder, installed_folder);
}

std::vector<std::string> AssetsFolders(const std::string& installed_folder) {
  std::vector<std::string> folders;
  if (const std::string binary_folder = BinaryFolder(); !binary_folder.empty()) {
    for (const char* relative : kBesideTheBinary) folders.push_back(binary_folder + relative);
  }
  folders.push_back(installed_folder);
  return folders;
}

std::string AssetsFolderFrom(const std::string& binary_folder,
                             const std::string& installed_folder) {
  for (const char* relative : kBesideTheBinary) {
    const std::string folder = binary_folder + relative;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return installed_folder;
}

void SayWithoutTerminal(const std::string& text) {
  if (::isatty(STDERR_FILENO)) return;
  // A signal to end still ends the process while the box is up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Starzap", text.c_str(), nullptr);
  SDL_Quit();
}

void StampFirstFrame() {
  const char* asked = std::getenv("STARZAP_FIRST_FRAME_STAMP");
  if (!asked || std::strcmp(asked, "1") != 0) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "first-frame-realtime-ns %lld\n",
               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

}  // namespace platform

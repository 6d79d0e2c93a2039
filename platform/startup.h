// What the program needs before its window: SDL's video and fonts, and where its pictures are.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

// Starts SDL's video and the font engine for the life of the object (no audio yet).
class SdlSession {
 public:
  SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// The assets folder beside the binary, else the one installed with it (../share/games/starzap
// or ../share/starzap), else installed_folder.
std::string AssetsFolder(const std::string& installed_folder);
// The same search from a given binary folder (ending in '/').
std::string AssetsFolderFrom(const std::string& binary_folder, const std::string& installed_folder);
// Every folder that search looks at, in its order.
std::vector<std::string> AssetsFolders(const std::string& installed_folder);

// Says why the game cannot start in a box of the desktop's, for a player who started it from a
// menu and sees no standard error; nothing when standard error is a terminal or there is no
// display. Returns once the box is closed.
void SayWithoutTerminal(const std::string& text);

// When STARZAP_FIRST_FRAME_STAMP=1, prints the wall-clock time of this moment to stderr for
// start-up measurements; otherwise does nothing.
void StampFirstFrame();

// Empty if the window's pixels hold true colour (16 bits or more), which drawing needs; else
// the display's depth in words. Palette displays have no surface SDL can draw the game into.
std::string ColourDepthProblem(SDL_Window* window);

}  // namespace platform

// Opacity through SDL; the input region through the X shape extension; what the desktop
// cannot do said once.
#include "platform/see_through.h"

#include <cmath>
#include <string>

#include "platform/warnings.h"
#include "platform/x11.h"

namespace platform {
namespace {

constexpr float kSeeThroughOpacity = 0.6f;

// What the desktop cannot do is said once, the first time the mode is switched on.
void TellOnce(const std::string& what) {
  Warnings().Once(what, "see-through mode: " + what + " on this desktop");
}

}  // namespace

int MenuColumnPx(const scene::Form& form, events::Menu menu) {
  return static_cast<int>(std::ceil(events::MenuColumnRight(form, menu) / form.TwipsPerPixel()));
}

void SetSeeThrough(SDL_Window* window, bool on, const std::vector<scene::PixelRect>& clickable) {
  if (SDL_SetWindowOpacity(window, on ? kSeeThroughOpacity : 1.0f) != 0 && on) {
    TellOnce("the window stays opaque");
  }
  // SDL offers no input region for a window: on Wayland it keeps taking clicks.
  const bool shaped = on ? x11::SetInputRegion(window, clickable) : x11::ClearInputRegion(window);
  if (!shaped && on) TellOnce("the window keeps taking clicks");
}

}  // namespace platform

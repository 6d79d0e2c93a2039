// The form rebuilt where it stands.
#include "scene/restart.h"

#include <cmath>
#include <new>

namespace scene {

// Scale and size are saved before the destructor ends the old form. Rounding matters: a quotient
// of 767.9999 gives 768 pixels, where a bare cast gives 767.
void RestartForm(Form& form) {
  const float twips_per_pixel = form.TwipsPerPixel();
  const int width_px = static_cast<int>(std::lround(form.Width() / twips_per_pixel));
  const int height_px = static_cast<int>(std::lround(form.Height() / twips_per_pixel));
  form.~Form();
  new (&form) Form();
  form.SetTwipsPerPixel(twips_per_pixel);
  form.SetSizeInPixels(width_px, height_px);
}

}  // namespace scene

// Caption text as a label shows it: "&&" as one "&", lines broken at spaces to fit a width.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The visible text of a caption: "&&" shows as "&"; a lone "&" marks an access key and is
// not shown.
std::string ShownText(std::string_view caption);

using MeasureWidth = std::function<int(std::string_view)>;

// Breaks text into lines no wider than width_px, at spaces only, and at every line break
// ("\n" or "\r\n"). A word wider than the line keeps a line of its own; drawing cuts it.
// Not SDL_ttf's wrapping: it also breaks at tabs and inside an over-wide word, and gives no
// lines to measure a label by before drawing it.
std::vector<std::string> WrapLines(std::string_view text, int width_px,
                                   const MeasureWidth& measure);

}  // namespace platform

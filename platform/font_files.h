// Where the caption faces' files are: where the font's package puts them, else looked up through
// fontconfig by family, on a side thread so that reading fontconfig's configuration (several
// milliseconds of a start's CPU) overlaps SDL's start.
#pragma once

#include <array>
#include <future>
#include <string>

namespace platform {

// The family every caption is measured in: it has the widths of the classic Windows faces the
// layout was made for.
inline constexpr const char* kCaptionFamily = "Liberation Sans";
// The Debian package that brings it, for the messages that ask the player to install it.
inline constexpr const char* kCaptionFontPackage = "fonts-liberation2";

struct FontFile {
  std::string path;           // empty when fontconfig knows no font at all
  std::string family;         // the family of the face chosen
  bool asked_family = false;  // the face is of the family asked for, not a substitute
};

// The best faces fontconfig offers for a family, upright: regular first, then bold.
std::array<FontFile, 2> FindFontFiles(const std::string& family);

// The regular and bold faces of the caption family as its package installs them in `folder`;
// empty paths unless both are there to read.
std::array<FontFile, 2> PackagedCaptionFiles(const std::string& folder);

// The regular and bold caption faces: the packaged ones, else (or when the environment names a
// fontconfig configuration) looked up from construction on.
class FontFiles {
 public:
  FontFiles();
  // Waits for the lookup the first time.
  const FontFile& Get(bool bold);

 private:
  std::future<std::array<FontFile, 2>> lookup_;
  std::array<FontFile, 2> files_;
};

}  // namespace platform

// Font lookup by family through fontconfig.
#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

FontFile Find(FcConfig* config, const std::string& family, bool bold) {
  FontFile found;
  FcPattern* pattern = FcPatternBuild(
      nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family.c_str()), FC_WEIGHT,
      FcTypeInteger, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
      FC_SLANT_ROMAN, FC_SCALABLE, FcTypeBool, FcTrue, nullptr);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    FcChar8* match_family = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      found.path = reinterpret_cast<const char*>(file);
    }
    if (FcPatternGetString(match, FC_FAMILY, 0, &match_family) == FcResultMatch) {
      found.family = reinterpret_cast<const char*>(match_family);
    }
    // fontconfig always offers something; a substitute has other widths.
    found.asked_family =
        !found.path.empty() && strcasecmp(found.family.c_str(), family.c_str()) == 0;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

// A fontconfig configuration named in the environment is a choice of fonts made on purpose,
// the packaged faces' folder included: it is followed.
bool FontconfigConfigurationNamed() {
  return std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH");
}

}  // namespace

std::array<FontFile, 2> FindFontFiles(const std::string& family) {
  // A configuration of our own, not fontconfig's shared default, so nothing else in the
  // process is touched and all of it is released here.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::array<FontFile, 2> found{Find(config, family, false), Find(config, family, true)};
  FcConfigDestroy(config);
  return found;
}

std::array<FontFile, 2> PackagedCaptionFiles(const std::string& folder) {
  std::array<FontFile, 2> files{
      FontFile{folder + "/LiberationSans-Regular.ttf", kCaptionFamily, true},
      FontFile{folder + "/LiberationSans-Bold.ttf", kCaptionFamily, true}};
  for (const FontFile& file : files) {
    if (::access(file.path.c_str(), R_OK) != 0) return {};
  }
  return files;
}

FontFiles::FontFiles() {
  if (!FontconfigConfigurationNamed()) files_ = PackagedCaptionFiles(STARZAP_CAPTION_FONT_DIR);
  if (files_[0].path.empty()) {
    lookup_ = std::async(std::launch::async, [] { return FindFontFiles(kCaptionFamily); });
  }
}

const FontFile& FontFiles::Get(bool bold) {
  if (lookup_.valid()) files_ = lookup_.get();
  return files_[bold ? 1 : 0];
}

}  // namespace platform

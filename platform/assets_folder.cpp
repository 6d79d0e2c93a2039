// The search for the assets folder: beside the binary, then installed with it.
#include "platform/assets_folder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace platform {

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

}  // namespace platform

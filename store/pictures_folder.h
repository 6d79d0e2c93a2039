// The desktop's pictures folder, where the player's screenshots go.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "store/places.h"

namespace store {

// The folder xdg-user-dir PICTURES names, found without running it: XDG_PICTURES_DIR from
// user-dirs.dirs in the config folder, else from the environment, else ~/Pictures. A value that
// names the home folder itself (the desktop's way of turning the folder off) or a relative
// one is passed over. None without an absolute home.
std::optional<std::filesystem::path> PicturesFolder(const Environment& env);

// XDG_PICTURES_DIR's value in the text of a user-dirs.dirs file, with $HOME replaced and the
// shell's backslash escapes undone; empty when the file does not set it.
std::string PicturesDirIn(const std::string& user_dirs, const std::string& home);

}  // namespace store

// Where the player's files live: the XDG data and config folders, or nowhere.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace store {

struct Places {
  std::optional<std::filesystem::path> data;    // scores and kept games
  std::optional<std::filesystem::path> config;  // settings
};

// Looks a variable up; empty or unset gives nullptr.
using Environment = std::function<const char*(const char*)>;

// $XDG_DATA_HOME/starzap and $XDG_CONFIG_HOME/starzap, falling back to ~/.local/share and
// ~/.config. A relative XDG folder is ignored, as the XDG rules ask.
Places FindPlaces(const Environment& env);
Places FindPlaces();

}  // namespace store

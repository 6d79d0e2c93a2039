// The XDG base-directory rules, reduced to the two folders the game uses.
#include "store/places.h"

#include <cstdlib>

namespace store {
namespace {

// Each folder is settled on its own: an absolute XDG value wins, then an absolute HOME with the
// given subfolder, else nothing, so one can be found without the other. With HOME=/home/ann and
// XDG_DATA_HOME unset, the data folder is /home/ann/.local/share/starzap.
std::optional<std::filesystem::path> Folder(const Environment& env, const char* xdg,
                                            const char* under_home) {
  const char* value = env(xdg);
  if (value && *value && std::filesystem::path(value).is_absolute()) {
    return std::filesystem::path(value) / "starzap";
  }
  const char* home = env("HOME");
  if (home && *home && std::filesystem::path(home).is_absolute()) {
    return std::filesystem::path(home) / under_home / "starzap";
  }
  return std::nullopt;
}

}  // namespace

Places FindPlaces(const Environment& env) {
  return {Folder(env, "XDG_DATA_HOME", ".local/share"), Folder(env, "XDG_CONFIG_HOME", ".config")};
}

Places FindPlaces() {
  return FindPlaces([](const char* name) { return std::getenv(name); });
}

}  // namespace store

// The comfort settings' rows and the switches' rows, one list.
#include "game/records/setting_defaults.h"

#include <algorithm>
#include <iterator>

#include "events/comfort.h"
#include "game/records/remembered_switches.h"

namespace game {

std::vector<std::string> SettingDefaults() {
  std::vector<std::string> defaults = events::ComfortDefaults();
  std::ranges::copy(RememberedSwitchDefaults(), std::back_inserter(defaults));
  return defaults;
}

}  // namespace game

// Every setting the settings file holds, at its default: what the first start's template and
// the usage text list, from the rows that read them.
#pragma once

#include <string>
#include <vector>

namespace game {

// "key = default" each: the comfort settings, then the remembered switches.
std::vector<std::string> SettingDefaults();

}  // namespace game

// Where the program's pictures and sounds are.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The assets folder beside the binary, else the one installed with it (../share/games/starzap
// or ../share/starzap), else installed_folder.
std::string AssetsFolder(const std::string& installed_folder);
// The same search from a given binary folder (ending in '/').
std::string AssetsFolderFrom(const std::string& binary_folder, const std::string& installed_folder);
// Every folder that search looks at, in its order.
std::vector<std::string> AssetsFolders(const std::string& installed_folder);

}  // namespace platform

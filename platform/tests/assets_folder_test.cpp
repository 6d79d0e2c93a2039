// Where the program looks for its pictures and sounds: beside the binary, then the copy
// installed with it, then the configured install folder.
#include "platform/assets_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct SearchCase {
  const char* name;
  std::vector<std::string> folders;  // made under the root before the search
  std::vector<std::string> files;    // likewise, as empty files
  std::string found;                 // relative to the binary folder, or "installed"
};

// The binary lives in root/bin/.
const SearchCase kSearchCases[] = {
    {"both: the one beside the binary", {"bin/assets", "share/starzap"}, {}, "assets/"},
    {"only the installed copy", {"bin", "share/starzap"}, {}, "../share/starzap/"},
    {"the games layout's installed copy",
     {"bin", "share/games/starzap"},
     {},
     "../share/games/starzap/"},
    {"neither: the configured folder", {"bin"}, {}, "installed"},
    {"a file named assets is no folder", {"share/starzap"}, {"bin/assets"}, "../share/starzap/"},
    {"a share folder without the game's own", {"bin", "share/other"}, {}, "installed"},
};

TEST(AssetsFolder, BesideTheBinaryThenInstalledWithItThenTheConfiguredOne) {
  for (const SearchCase& c : kSearchCases) {
    SCOPED_TRACE(c.name);
    const fs::path root = fs::path(::testing::TempDir()) / "assets_folder_test";
    fs::remove_all(root);
    for (const std::string& folder : c.folders) fs::create_directories(root / folder);
    for (const std::string& file : c.files) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file).put('x');
    }
    const std::string binary_folder = (root / "bin").string() + "/";

    const std::string found = AssetsFolderFrom(binary_folder, "/configured/starzap/");

    EXPECT_EQ(found, c.found == "installed" ? "/configured/starzap/" : binary_folder + c.found);
    fs::remove_all(root);
  }
}

}  // namespace
}  // namespace platform

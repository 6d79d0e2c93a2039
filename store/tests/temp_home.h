// A temporary home for a test: HOME and the XDG folders point into a fresh folder, removed
// afterwards, so no test ever touches the real one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace store::testing {

class TempHome : public ::testing::Test {
 protected:
  TempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starzap-test-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    data = root / "data" / "starzap";
    config = root / "config" / "starzap";
  }
  ~TempHome() override {
    for (const std::filesystem::path& mount : mounts) ::umount2(mount.c_str(), MNT_DETACH);
    std::error_code error;
    std::filesystem::permissions(root, std::filesystem::perms::all, error);
    std::filesystem::remove_all(root, error);
  }

  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Spit(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Mounts a tmpfs of the given size and options on the folder; false if this machine does
  // not let the test mount one.
  bool MountTmpfs(const std::filesystem::path& folder, const std::string& options) {
    std::filesystem::create_directories(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounts.push_back(folder);
    return true;
  }
  // Files in the folder whose names start with prefix.
  static std::vector<std::string> NamesStarting(const std::filesystem::path& folder,
                                                const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
      const std::string name = item.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }

  std::filesystem::path root, data, config;
  std::vector<std::filesystem::path> mounts;
};

}  // namespace store::testing

// The settings file in the config folder, read and changed on the calling thread.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "store/notices.h"

namespace store {

class SettingsFile {
 public:
  SettingsFile(const std::filesystem::path& folder, Notices& notices);

  // The sound settings; each bad line is named once, a damaged file set aside.
  std::map<std::string, bool> Read();
  // Sets the values under the lock, keeping every other line; writes only if the text
  // changes. False (said once) if the file cannot be kept; the old one then stays as it was.
  bool Save(const std::map<std::string, bool>& values);

 private:
  std::filesystem::path folder_, path_;
  Notices& notices_;
};

}  // namespace store

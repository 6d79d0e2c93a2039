// The settings file in the config folder, read and changed on the calling thread.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "store/notices.h"
#include "store/settings_format.h"

namespace store {

class SettingsFile {
 public:
  SettingsFile(const std::filesystem::path& folder, Notices& notices);

  // Every setting's text; each bad line is named once, a damaged file set aside. Never waits
  // for the lock: held elsewhere, it is said once and the file read without it.
  SettingValues Read();
  // Names a value its reader will not take, once, with the file and its line.
  void NameBadValue(const std::string& key, const SettingValue& value, const std::string& what);
  // Sets the values under the lock (waited for a little), keeping every other line; writes
  // only if the text changes. False (said once) if the file cannot be kept; the old one then
  // stays as it was.
  bool Save(const std::map<std::string, std::string>& values);
  // Where there is no settings file yet, writes this one (a template for the player to edit),
  // under the lock; never over anything that stands there. False (said once) if it cannot.
  bool WriteTemplate(const std::string& text);

 private:
  // Says once that the settings cannot be kept, and why; false.
  bool Cannot(const std::string& why);

  std::filesystem::path folder_, path_;
  Notices& notices_;
};

}  // namespace store

// Reading, setting aside and rewriting the settings file.
#include "store/settings_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "store/damaged_file.h"
#include "store/file_io.h"
#include "store/settings_format.h"

namespace store {
namespace {

// The file's text, or empty when it is missing or damaged; a damaged one is set aside only
// under the lock.
std::string ReadUndamaged(const std::filesystem::path& path, Notices& notices, SettingsText& parsed,
                          bool locked) {
  const FileText file = ReadSmallFile(path, kSettingsMaxBytes);
  if (file.state == FileText::State::Missing) return {};
  std::string fault = file.why;
  if (file.state == FileText::State::Read) {
    parsed = ParseSettings(file.text);
    if (parsed.fault.empty()) return file.text;
    fault = parsed.fault;
    parsed = {};
  }
  DamagedFile(path, fault, locked).Say(notices, "the settings start afresh");
  return {};
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& folder, Notices& notices)
    : folder_(folder), path_(folder / "settings.conf"), notices_(notices) {}

SettingValues SettingsFile::Read() {
  // Read as the game starts: a lock held elsewhere is never waited for, and a replaced file
  // is whole at every moment.
  const FileLock lock(path_);
  if (lock.Busy()) notices_.Once(lock.Why(), lock.Why() + "; the settings are read without it");
  SettingsText parsed;
  ReadUndamaged(path_, notices_, parsed, lock.Held());
  for (const std::string& bad : parsed.bad_lines) {
    notices_.Once(path_.string() + " " + bad, path_.string() + ": " + bad + "; ignored");
  }
  return parsed.values;
}

void SettingsFile::NameBadValue(const std::string& key, const SettingValue& value,
                                const std::string& what) {
  const std::string where = path_.string() + ": line " + std::to_string(value.line) + ": ";
  notices_.Once(where + key, where + what);
}

bool SettingsFile::Cannot(const std::string& why) {
  notices_.Once("settings", "cannot keep settings in " + path_.string() + " (" + why + ")");
  return false;
}

bool SettingsFile::WriteTemplate(const std::string& text) {
  const auto stands = [&] {
    struct stat status {};
    return ::lstat(path_.c_str(), &status) == 0 || errno != ENOENT;
  };
  // Nearly always there is a file: then no lock is taken, and one held elsewhere is no matter.
  if (stands()) return true;
  if (const std::string why = MakeFolder(folder_); !why.empty()) return Cannot(why);
  const FileLock lock(path_, kLockPatience);
  if (!lock.Held()) return Cannot(lock.Why());
  if (stands()) return true;
  RemoveLeftovers(path_);
  if (const std::string why = WriteNewFile(path_, text); !why.empty()) return Cannot(why);
  return true;
}

bool SettingsFile::Save(const std::map<std::string, std::string>& values) {
  if (const std::string why = MakeFolder(folder_); !why.empty()) return Cannot(why);
  const FileLock lock(path_, kLockPatience);
  if (!lock.Held()) return Cannot(lock.Why());
  RemoveLeftovers(path_);
  SettingsText parsed;
  const std::string old_text = ReadUndamaged(path_, notices_, parsed, true);
  const std::string new_text = FormatSettings(parsed, values);
  if (new_text == old_text) return true;
  if (const std::string why = WriteAtomically(path_, new_text); !why.empty()) return Cannot(why);
  return true;
}

}  // namespace store

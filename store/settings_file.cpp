// Reading, setting aside and rewriting the settings file.
#include "store/settings_file.h"

#include "store/file_io.h"
#include "store/settings_format.h"

namespace store {
namespace {

// The file's text, or empty when it is missing or damaged; a damaged one is set aside only
// under the lock.
std::string ReadSound(const std::filesystem::path& path, Notices& notices, SettingsText& parsed,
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
  const std::filesystem::path aside = locked ? KeepAside(path) : std::filesystem::path();
  const std::string said = path.string() + ": " + fault + "; ";
  // Once set aside the file is gone, so the notice cannot come twice; one that cannot be
  // moved is met at every read and named only the first time.
  if (aside.empty()) {
    notices.Once("damaged " + path.string(),
                 said + (locked ? "it cannot be moved aside" : "left in place for now") +
                     ", the settings start afresh");
  } else {
    notices.Say(said + "kept as " + aside.string() + ", the settings start afresh");
  }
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
  ReadSound(path_, notices_, parsed, lock.Held());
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

bool SettingsFile::Save(const std::map<std::string, std::string>& values) {
  const auto cannot = [&](const std::string& why) {
    notices_.Once("settings", "cannot keep settings in " + path_.string() + " (" + why + ")");
    return false;
  };
  if (const std::string why = MakeFolder(folder_); !why.empty()) return cannot(why);
  const FileLock lock(path_, kLockPatience);
  if (!lock.Held()) return cannot(lock.Why());
  RemoveLeftovers(path_);
  SettingsText parsed;
  const std::string old_text = ReadSound(path_, notices_, parsed, true);
  const std::string new_text = FormatSettings(parsed, values);
  if (new_text == old_text) return true;
  if (const std::string why = WriteAtomically(path_, new_text); !why.empty()) return cannot(why);
  return true;
}

}  // namespace store

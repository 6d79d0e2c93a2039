// Finding sound files and stamping them.
#include "platform/audio/sound_files.h"

#include <sys/stat.h>

#include <system_error>

namespace platform::audio {
namespace {

// Picks the path for a sound's name and stamps a file by size and modification time, without
// opening it. Find returns the name as given whenever the installed folder has nothing to offer.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return {true, static_cast<std::int64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::filesystem::path SoundFiles::Find(const std::string& name) const {
  const std::filesystem::path here(name);
  if (!IsPlainFileName(name) || installed_.empty()) return here;
  std::error_code error;
  // exists follows links, so a link whose target is missing counts as absent and the installed
  // folder is tried next.
  if (std::filesystem::exists(here, error)) return here;
  const std::filesystem::path installed = installed_ / name;
  if (std::filesystem::exists(installed, error)) return installed;
  return here;
}

}  // namespace platform::audio

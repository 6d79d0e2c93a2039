// Where the game's sound files are found, and a cheap stamp that tells when one has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::audio {

// A file's size and modification time; a missing file has its own stamp.
struct FileStamp {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

// One stat call: cheap enough to make before every effect.
FileStamp StampOf(const std::filesystem::path& file);

// Sound names are looked up in the working directory first. A plain file name that is not
// there is looked for in the folder installed with the game, so a game started from a desktop
// menu (working directory: the home folder) still has its sound.
class SoundFiles {
 public:
  explicit SoundFiles(std::filesystem::path installed_folder)
      : installed_(std::move(installed_folder)) {}

  // The file to read for a name. A name that is empty, or that names a folder or a way up
  // (a '/' or a ".."), is never looked up anywhere but as given.
  std::filesystem::path Find(const std::string& name) const;

 private:
  std::filesystem::path installed_;
};

}  // namespace platform::audio

// Where the game's sound files are found, how they are read without ever blocking, and a cheap
// stamp that tells when one has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::audio {

// A file's size and modification time; anything but a regular file has the stamp of none.
struct FileStamp {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

// One stat call: cheap, and it never waits on a named pipe or a device.
FileStamp StampOf(const std::filesystem::path& file);

// No sound of this game comes near it: a larger file is refused unread.
constexpr std::int64_t kMaxSoundFileBytes = std::int64_t{32} << 20;

// A sound file read whole, or what is wrong with it.
struct SoundFileContents {
  std::vector<unsigned char> bytes;
  std::string problem;  // empty when the bytes are there to decode
};

// Reads a regular file of 1 to max_bytes bytes. The open never waits (a plain open of a named
// pipe waits for a writer), and the file's kind is checked on the opened descriptor, so a
// file swapped after the check is never read.
SoundFileContents ReadSoundFile(const std::filesystem::path& file,
                                std::int64_t max_bytes = kMaxSoundFileBytes);

// Sound names are looked up in the working directory first. A plain file name that is not
// there is looked for in the folder installed with the game, so a game started from a desktop
// menu (working directory: the home folder) still has its sound.
class SoundFiles {
 public:
  explicit SoundFiles(std::filesystem::path installed_folder)
      : installed_(std::move(installed_folder)) {}

  // The file to read for a name. A name that is empty, or that names a folder or a way up
  // (a '/' or a ".."), is never looked up anywhere but as given. Anything of that name in the
  // working directory counts, even a broken link, so that what is wrong with it gets said
  // rather than passed over.
  std::filesystem::path Find(const std::string& name) const;

 private:
  std::filesystem::path installed_;
};

}  // namespace platform::audio

// Finding, stamping and reading sound files.
#include "platform/audio/sound_file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform::audio {
namespace {

// Turns a sound's name into a path, and a path into either a change stamp or the file's bytes.
// SoundFiles::Find only chooses the path, so a file that is missing or of the wrong kind comes to
// light later, in StampOf or ReadSoundFile. ReadSoundFile reports a failure as text in the
// returned problem and hands back no bytes with it.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find("..") == std::string::npos;
}

std::string KindProblem(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a sound file";
  if (S_ISFIFO(mode)) return "a named pipe, not a sound file";
  if (S_ISSOCK(mode)) return "a socket, not a sound file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a sound file";
  return "not a regular file";
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  // Seconds and nanoseconds become one count, so two writes within the same second can still give
  // different stamps.
  return {true, static_cast<std::int64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

SoundFileContents ReadSoundFile(const std::filesystem::path& file, std::int64_t max_bytes) {
  const Descriptor descriptor{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (descriptor.fd < 0) {
    return {{}, errno == ENOENT ? "no such file" : std::strerror(errno)};
  }
  struct stat info {};
  if (::fstat(descriptor.fd, &info) != 0) return {{}, std::strerror(errno)};
  if (!S_ISREG(info.st_mode)) return {{}, KindProblem(info.st_mode)};
  if (info.st_size == 0) return {{}, "the file is empty"};
  // The size is checked before the buffer is made, so an oversized file costs no memory. The shift
  // rounds up: one byte over 1 MB is told as 2 MB, never as a size equal to the limit.
  if (info.st_size > max_bytes) {
    return {{},
            std::to_string((info.st_size + (1 << 20) - 1) >> 20) + " MB, more than the " +
                std::to_string(max_bytes >> 20) + " MB a sound file may have"};
  }
  SoundFileContents contents;
  contents.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < contents.bytes.size()) {
    const ssize_t got =
        ::read(descriptor.fd, contents.bytes.data() + done, contents.bytes.size() - done);
    // A signal that arrives before any byte was read is no failure; the same read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {{}, std::strerror(errno)};
    if (got == 0) break;  // shrunk while being read: what is there gets decoded
    done += static_cast<std::size_t>(got);
  }
  contents.bytes.resize(done);
  if (done == 0) contents.problem = "the file is empty";
  return contents;
}

std::filesystem::path SoundFiles::Find(const std::string& name) const {
  const std::filesystem::path here(name);
  if (!IsPlainFileName(name) || installed_.empty()) return here;
  std::error_code error;
  // symlink_status looks at the link itself, not its target, so a dangling or looping link counts
  // as present and its own path is returned.
  if (std::filesystem::exists(std::filesystem::symlink_status(here, error))) return here;
  const std::filesystem::path installed = installed_ / name;
  if (std::filesystem::exists(installed, error)) return installed;
  return here;
}

}  // namespace platform::audio

// The few things done to a player's file: read it without ever blocking, replace it whole
// and atomically, and lock it for a read-change-write (damaged_file.h sets a damaged one aside).
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace store {

struct FileText {
  enum class State { Missing, Read, Unfit } state = State::Missing;
  std::string text;  // Read: the contents
  std::string why;   // Unfit: what is wrong with what stands there
};

// Reads a regular file of at most max_bytes. A FIFO, a device or a folder in its place, a
// larger file or one that cannot be read is Unfit; nothing here waits on a writer.
FileText ReadSmallFile(const std::filesystem::path& path, std::size_t max_bytes);

// Replaces the file with text: a temporary file in the same folder, written, synced, renamed
// over the old one, and the folder synced. The new file keeps the old one's mode (a new file
// gets the umask's). A symbolic link stays a link: its target is replaced, from a temporary
// file in the target's folder. On any failure the old file stays as it was and the reason
// comes back; empty on success.
std::string WriteAtomically(const std::filesystem::path& path, const std::string& text);

// Creates the file with text as WriteAtomically would, but never over anything that stands at
// path, even a link or a file another program makes meanwhile: the written temporary file is
// linked in under the name, which fails rather than replace. Empty on success.
std::string WriteNewFile(const std::filesystem::path& path, const std::string& text);

// Removes the temporary files a writer killed mid-write left beside the file (beside its
// target, for a link). Only under the file's lock: then no other writer is at work.
void RemoveLeftovers(const std::filesystem::path& path);

// Creates the folder and its missing parents with mode 0700, as the XDG rules ask, so that no
// other user can put files in them; folders that stand already keep their modes. The reason
// on failure, empty on success.
std::string MakeFolder(const std::filesystem::path& folder);

// How long a change waits for a lock another process holds. A game's own read-change-write
// holds it for milliseconds; a lock held longer is no game's. Shorter than the time a game gives
// its files once its window is gone, so that a change given up is still said.
inline constexpr std::chrono::milliseconds kLockPatience{400};

// An exclusive flock on NAME.lock beside the file, held for the object's life. Never blocks:
// while another process holds it, it is tried again now and then for at most `patience`.
// Held() is false when that runs out (Busy()) or the lock file cannot be opened; a symbolic
// link in its place is never followed, so nothing is created elsewhere.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path,
                    std::chrono::milliseconds patience = std::chrono::milliseconds(0));
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  bool Busy() const { return busy_; }
  const std::string& Why() const { return why_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
  std::string why_;
};

// The system's text for the last error.
std::string ErrnoText();

}  // namespace store

// The few things done to a player's file: read it without ever blocking, replace it whole
// and atomically, set a damaged one aside, and lock it for a read-change-write.
#pragma once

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
// over the old one, and the folder synced. On any failure the old file stays as it was and
// the reason comes back; empty on success.
std::string WriteAtomically(const std::filesystem::path& path, const std::string& text);

// Removes the temporary files a writer killed mid-write left beside the file. Only under the
// file's lock: then no other writer is at work.
void RemoveLeftovers(const std::filesystem::path& path);

// Renames what stands at path to NAME.damaged-DATE (UTC) beside it; gives the new name, or
// empty if it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path);

// Creates the folder and its parents; the reason on failure, empty on success.
std::string MakeFolder(const std::filesystem::path& folder);

// An exclusive flock on NAME.lock beside the file, held for the object's life. Blocks until
// the other holder lets go; Held() is false when the lock file cannot be opened.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }
  const std::string& Why() const { return why_; }

 private:
  int fd_ = -1;
  std::string why_;
};

// The system's text for the last error.
std::string ErrnoText();

}  // namespace store

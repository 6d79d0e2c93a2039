// POSIX calls behind the store's file rules; every descriptor is closed on every path.
#include "store/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace store {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failing close (a full disk on some file systems) is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  return parent.empty() ? "." : parent.string();
}

// Where a chain of symbolic links ends (the path itself when it is no link): the file a
// rewrite replaces, so that a settings file linked into a dotfiles folder stays a link.
std::filesystem::path LinkTarget(std::filesystem::path path) {
  // As deep as the system follows links itself.
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    const std::filesystem::path to = std::filesystem::read_symlink(path, error);
    if (error) return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path;
}

// Creates NAME.new-XXXXXX beside the file, with the mode the umask gives a new file (mkstemp
// would give 0600 whatever the umask); its name comes back in temp.
int CreateTemporary(const std::filesystem::path& path, std::string& temp) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::minstd_rand random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path.string() + ".new-";
    for (int n = 0; n < 6; ++n) temp += kLetters[letter(random)];
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string ErrnoText() {
  return std::strerror(errno);
}

FileText ReadSmallFile(const std::filesystem::path& path, std::size_t max_bytes) {
  FileText result;
  // Non-blocking: a FIFO put in the file's place opens at once instead of waiting for a writer.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno == ENOENT) return result;
    result.state = FileText::State::Unfit;
    result.why = "cannot be read: " + ErrnoText();
    return result;
  }
  struct stat status {};
  result.state = FileText::State::Unfit;
  if (::fstat(fd.get(), &status) != 0) {
    result.why = "cannot be read: " + ErrnoText();
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    result.why = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file";
    return result;
  }
  if (static_cast<unsigned long long>(status.st_size) > max_bytes) {
    result.why = "larger than " + std::to_string(max_bytes) + " bytes";
    return result;
  }
  // Read one byte past the cap: a file that grows while it is read is caught too.
  std::vector<char> buffer(max_bytes + 1);
  std::size_t got = 0;
  while (got < buffer.size()) {
    const ssize_t n = ::read(fd.get(), buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.why = "cannot be read: " + ErrnoText();
      return result;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > max_bytes) {
    result.why = "larger than " + std::to_string(max_bytes) + " bytes";
    return result;
  }
  result.state = FileText::State::Read;
  result.text.assign(buffer.data(), got);
  return result;
}

namespace {

// Writes a temporary file beside target and puts it in target's place: renamed over what
// stands there, or linked in where nothing does.
std::string WriteInPlaceOf(const std::filesystem::path& target, const std::string& text,
                           bool replace) {
  std::string temp;
  Descriptor fd(CreateTemporary(target, temp));
  if (fd.get() < 0) return "cannot create a file beside it: " + ErrnoText();
  const auto fail = [&](const char* step) {
    const std::string why = std::string(step) + ": " + ErrnoText();
    ::unlink(temp.c_str());
    return why;
  };
  // A file the player made private (or shared) stays so.
  struct stat old {};
  if (replace && ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd.get(), old.st_mode & 07777) != 0) {
    return fail("cannot set its mode");
  }
  if (!WriteAll(fd.get(), text)) return fail("cannot be written");
  if (::fsync(fd.get()) != 0) return fail("cannot be synced");
  if (!fd.Close()) return fail("cannot be closed");
  if (replace) {
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace the old file");
  } else {
    if (::link(temp.c_str(), target.c_str()) != 0) {
      return fail(errno == EEXIST ? "a file stands there already" : "cannot be put in place");
    }
    ::unlink(temp.c_str());
  }
  // The rename or link itself reaches the disk only with its folder.
  Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0 || ::fsync(folder.get()) != 0) {
    return "written, but its folder cannot be synced: " + ErrnoText();
  }
  return {};
}

}  // namespace

std::string WriteAtomically(const std::filesystem::path& path, const std::string& text) {
  // A rename reaches only within one folder: a link's target is replaced from its own.
  return WriteInPlaceOf(LinkTarget(path), text, true);
}

std::string WriteNewFile(const std::filesystem::path& path, const std::string& text) {
  return WriteInPlaceOf(path, text, false);
}

void RemoveLeftovers(const std::filesystem::path& path) {
  const std::filesystem::path target = LinkTarget(path);
  const std::string prefix = target.filename().string() + ".new-";
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(FolderOf(target), error)) {
    if (item.path().filename().string().starts_with(prefix)) {
      std::filesystem::remove(item.path(), error);
    }
  }
}

std::string MakeFolder(const std::filesystem::path& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    if (errno != ENOENT) return ErrnoText();
    const std::filesystem::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder) {
      if (std::string why = MakeFolder(parent); !why.empty()) return why;
    }
    // Another game may make it at the same moment.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return ErrnoText();
    if (::stat(folder.c_str(), &status) != 0) return ErrnoText();
  }
  return S_ISDIR(status.st_mode) ? "" : "not a folder";
}

FileLock::FileLock(const std::filesystem::path& path, std::chrono::milliseconds patience) {
  const std::string lock = path.string() + ".lock";
  fd_ =
      ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  if (fd_ < 0) {
    why_ = "cannot open " + lock + ": " +
           (errno == ELOOP ? std::string("a symbolic link stands there") : ErrnoText());
    return;
  }
  const auto give_up = std::chrono::steady_clock::now() + patience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    busy_ = error == EWOULDBLOCK;
    why_ = busy_ ? lock + " is held by another process"
                 : "cannot lock " + lock + ": " + std::strerror(error);
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace store

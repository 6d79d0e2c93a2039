// Test build only: the real program (main.cpp as shipped) on a disk that stops answering, as a
// network or FUSE mount does. STARZAP_HUNG_DISK names a file; from the moment it exists, every
// write, sync and rename of a file in the folder that holds it (or below) never returns. Each
// call held is said on standard error as "hung-disk: CALL PATH", once for each call and path.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace {

// The folder that hangs once the switch file exists; empty: none.
std::string HungFolder() {
  const char* hang = std::getenv("STARZAP_HUNG_DISK");
  if (!hang || access(hang, F_OK) != 0) return {};
  std::string folder = hang;
  return folder.substr(0, folder.rfind('/') + 1);
}

std::string PathOf(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// Never returns for a path in the hung folder.
void HangIfHung(const char* call, const std::string& path) {
  const std::string folder = HungFolder();
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return;
  static std::mutex mutex;
  static std::set<std::string> said;
  {
    const std::lock_guard lock(mutex);
    if (said.insert(std::string(call) + " " + path).second) {
      const std::string line = std::string("hung-disk: ") + call + " " + path + "\n";
      ::syscall(SYS_write, 2, line.data(), line.size());
    }
  }
  for (;;) pause();
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  HangIfHung("write", PathOf(fd));
  return next(fd, data, size);
}

int fsync(int fd) {
  static const auto next = Next<int (*)(int)>("fsync");
  HangIfHung("fsync", PathOf(fd));
  return next(fd);
}

int fdatasync(int fd) {
  static const auto next = Next<int (*)(int)>("fdatasync");
  HangIfHung("fdatasync", PathOf(fd));
  return next(fd);
}

int rename(const char* from, const char* to) {
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  HangIfHung("rename", from);
  return next(from, to);
}

}  // extern "C"

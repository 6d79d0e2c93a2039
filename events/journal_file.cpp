// A FIFO or a device would block or never end, a folder reads as nothing: all are refused.
// The file is opened without waiting and the descriptor that opened is the one checked, so
// nothing swapped in between the check and the open can hold the game.
#include "events/journal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "events/journal.h"

namespace events {

std::string OpenCheckedJournal(const std::string& path, JournalFile& in) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  struct stat status {};
  std::string fault;
  if (::fstat(fd, &status) != 0) {
    fault = std::string("cannot be read: ") + std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    fault = "not a regular file";
  }
  if (!fault.empty()) {
    ::close(fd);
    return fault;
  }
  // The buffer owns the descriptor from here on; a regular file never waits on O_NONBLOCK.
  in.buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::in);
  in.rdbuf(in.buffer_.get());
  in.clear();
  fault = CheckJournal(in);
  in.clear();
  in.seekg(0);
  return fault;
}

}  // namespace events

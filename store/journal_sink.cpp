// The journal's writer thread and the stream buffer that feeds it.
#include "store/journal_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "store/file_io.h"

namespace store {

JournalSink::JournalSink(const std::filesystem::path& path, Notices& notices, std::size_t cap_bytes,
                         std::chrono::milliseconds sync_every)
    : path_(path), notices_(notices), cap_bytes_(cap_bytes), sync_every_(sync_every) {
  writer_ = std::thread([this] { Work(); });
}

bool JournalSink::Open() {
  // On the writer's thread: a disk slow to make a folder or a file never holds the game's start.
  const std::filesystem::path folder = path_.parent_path();
  std::string why = MakeFolder(folder);
  std::filesystem::path where = folder;
  if (why.empty()) {
    fd_ =
        ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ >= 0) return true;
    why = ErrnoText();
    where = path_;
  }
  notices_.Once("journal", "cannot keep this game in " + where.string() + " (" + why +
                               "); playing on without it");
  return false;
}

JournalSink::~JournalSink() {
  Close();
}

void JournalSink::Close() {
  Close(std::chrono::steady_clock::time_point::max());
}

bool JournalSink::Close(std::chrono::steady_clock::time_point deadline) {
  sync();
  {
    std::unique_lock lock(mutex_);
    closing_ = true;
    wake_.notify_all();
    const auto closed = [this] { return closed_; };
    if (deadline == std::chrono::steady_clock::time_point::max()) {
      wake_.wait(lock, closed);
    } else if (!wake_.wait_until(lock, deadline, closed)) {
      return false;
    }
  }
  if (writer_.joinable()) writer_.join();
  return true;
}

JournalSink::int_type JournalSink::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof()))
    line_.push_back(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

std::streamsize JournalSink::xsputn(const char* s, std::streamsize n) {
  line_.append(s, static_cast<std::size_t>(n));
  return n;
}

int JournalSink::sync() {
  // Only whole lines leave: a journal cut anywhere still ends on a line break.
  const std::size_t whole = line_.rfind('\n');
  if (whole == std::string::npos) return 0;
  bool fell_behind = false, wake = false;
  {
    const std::lock_guard lock(mutex_);
    if (stopped_ || closing_) {
      line_.erase(0, whole + 1);
      return 0;
    }
    if (pending_.size() + whole + 1 > kJournalQueueBytes) {
      stopped_ = fell_behind = true;
    } else {
      pending_.append(line_, 0, whole + 1);
      wake = handed_ < kJournalEagerBytes || pending_.size() >= kJournalWakeBytes;
      handed_ += whole + 1;
    }
  }
  line_.erase(0, whole + 1);
  if (fell_behind) {
    notices_.Once("journal behind",
                  path_.string() + ": the disk is too slow; this game's journal ends here");
  }
  if (wake) wake_.notify_all();
  return 0;
}

void JournalSink::WriteOut(const std::string& batch) {
  std::string_view lines = batch;
  if (written_ + lines.size() > cap_bytes_) {
    // Up to the last whole line that fits, then no more.
    const std::size_t fits = lines.substr(0, cap_bytes_ - written_).rfind('\n');
    lines = fits == std::string_view::npos ? std::string_view() : lines.substr(0, fits + 1);
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    notices_.Once("journal cap", path_.string() + ": past " + std::to_string(cap_bytes_) +
                                     " bytes; this game's journal ends here");
  }
  std::size_t done = 0;
  while (done < lines.size()) {
    const ssize_t n = ::write(fd_, lines.data() + done, lines.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The file keeps what was written: cut back to its last whole line, so it still replays;
      // a failed cut leaves a broken last line, which a replay refuses and names.
      [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(written_));
      const std::lock_guard lock(mutex_);
      stopped_ = true;
      notices_.Once("journal write", "cannot keep this game in " + path_.string() + " (" +
                                         ErrnoText() + "); its journal ends here");
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  written_ += lines.size();
}

void JournalSink::Work() {
  if (!Open()) {
    const std::lock_guard lock(mutex_);
    stopped_ = closed_ = true;
    pending_.clear();
    wake_.notify_all();
    return;
  }
  using Clock = std::chrono::steady_clock;
  // The file's name in its folder reaches the disk with the folder's first sync.
  bool folder_synced = false;
  // Written lines survive a kill at once; the sync, about once a second, is for a power cut.
  auto next_sync = Clock::now() + sync_every_;
  std::string batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait_until(lock, next_sync, [this] {
      return closing_ || pending_.size() >= kJournalWakeBytes ||
             (written_ < kJournalEagerBytes && !pending_.empty());
    });
    batch.clear();
    batch.swap(pending_);
    const bool closing = closing_, stopped = stopped_;
    lock.unlock();
    if (!batch.empty() && !stopped) WriteOut(batch);
    if (closing || Clock::now() >= next_sync) {
      if (written_ > 0) ::fdatasync(fd_);
      if (!folder_synced && written_ > 0) {
        const int folder = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
          ::fsync(folder);
          ::close(folder);
        }
        folder_synced = true;
      }
      next_sync = Clock::now() + sync_every_;
    }
    lock.lock();
    if (closing) break;
  }
  lock.unlock();
  ::close(fd_);
  lock.lock();
  closed_ = true;
  wake_.notify_all();
}

}  // namespace store

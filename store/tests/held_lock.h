// A file's lock held by someone else for a while. flock locks belong to an open file, so a
// second opening of the lock file here stands for another process holding it.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace store::testing {

class HeldLock {
 public:
  // Locks NAME.lock beside the file and lets go after `hold` (or when destroyed, if sooner).
  HeldLock(const std::filesystem::path& file, std::chrono::milliseconds hold)
      : fd_(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    releaser_ = std::thread([this, hold] {
      std::unique_lock lock(mutex_);
      ending_.wait_for(lock, hold, [this] { return ending_now_; });
      held_ = false;
      if (fd_ >= 0) ::close(fd_);
    });
  }
  ~HeldLock() {
    {
      const std::lock_guard lock(mutex_);
      ending_now_ = true;
    }
    ending_.notify_all();
    releaser_.join();
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  bool StillHeld() const { return held_; }

 private:
  int fd_;
  std::atomic<bool> held_{false};
  std::mutex mutex_;
  std::condition_variable ending_;
  bool ending_now_ = false;
  std::thread releaser_;
};

}  // namespace store::testing

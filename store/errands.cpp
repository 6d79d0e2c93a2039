// The store's worker thread.
#include "store/errands.h"

namespace store {

// thread_ is declared last, so the mutex, queue and flags exist before Work touches them.
Errands::Errands() : thread_([this] { Work(); }) {}

Errands::~Errands() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Errands::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  // Work and Drain wait on the same condition: waking just one could pick a Drain and leave the
  // job waiting.
  changed_.notify_all();
}

bool Errands::Drain(std::chrono::milliseconds at_most) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, at_most, [this] { return jobs_.empty() && !busy_; });
}

void Errands::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Marks the popped job as unfinished; otherwise Drain could see an empty queue and return true
    // while it still runs.
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace store

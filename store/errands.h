// A thread of its own for the store's disk work, so that no lock, write or sync ever waits on
// the game's thread. Jobs run in the order posted; the destructor runs what is left, then ends.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace store {

class Errands {
 public:
  Errands();
  ~Errands();
  Errands(const Errands&) = delete;
  Errands& operator=(const Errands&) = delete;

  void Post(std::function<void()> job);
  // Waits until every job posted so far has run, or the time is up; true if they all ran.
  bool Drain(std::chrono::milliseconds at_most);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace store

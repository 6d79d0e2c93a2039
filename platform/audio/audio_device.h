// The mixer's output device and the one thread that does the sound's slow work: it opens the
// device, then reads and decodes sound files, one job after another. The game's thread never
// waits for it: the lock that both take is only ever held for quick mixer calls, never across
// a device open, a file read or a decode. With no device the game runs silently and says so.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "store/notices.h"

namespace platform::audio {

class AudioDevice {
 public:
  // Starts opening the device on the sound thread: at once, or with `open_later` when Open()
  // is called, so that opening it and decoding the sounds take nothing from what must come
  // first. Warnings go to `warnings`.
  explicit AudioDevice(std::ostream& warnings = std::cerr, bool open_later = false);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  // Waits for the sound thread, then closes the device: SDL drains it for a tenth of a second
  // or more, and a device that never answers keeps the thread forever. A program in a hurry
  // to end simply ends without this; the sound thread goes with the process.
  ~AudioDevice();

  // Starts opening the device, the first time.
  void Open();
  // Waits until the device is open or known to be missing; true if it is open. After Open().
  bool WaitUntilSettled();
  // Waits until the device has settled and every job posted so far has run.
  void WaitUntilIdle();

  // Every mixer call is made with this lock held, and only while IsOpen().
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }
  bool IsOpen() const { return state_ == State::kOpen; }

  // Runs the job on the sound thread, after those posted before it, once the device is open;
  // without a device it never runs. The job runs without the lock and takes it only to hand
  // over what it made. Lock held by the caller.
  void Post(const void* owner, std::function<void()> job);
  // Drops the owner's jobs that have not started and waits for one that has. Lock held; the
  // owner is about to go.
  void Forget(const void* owner, std::unique_lock<std::mutex>& lock);

  // The music's and the effects' loudness, 0 to 100 percent of full; from the device's opening
  // on if it is not open yet.
  void SetVolumes(int music_percent, int effects_percent);

  // Says the message once for each key, however often the same trouble comes back.
  void WarnOnce(const std::string& key, const std::string& message);

 private:
  enum class State { kOpening, kOpen, kNone };
  struct Job {
    const void* owner;
    std::function<void()> run;
  };

  void Work();
  bool OpenMixer();
  void ApplyVolumes();

  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::kOpening;
  std::deque<Job> jobs_;
  const void* running_ = nullptr;  // the owner of the job under way
  bool closing_ = false;
  int music_percent_ = 100, effects_percent_ = 100;
  store::Notices warnings_;
  std::thread worker_;
};

}  // namespace platform::audio

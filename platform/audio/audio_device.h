// The mixer's output device. It opens on a thread of its own, so the first frame never waits
// for the sound system; the players record what they are asked meanwhile and catch up once
// it is open. With no device the game runs silently and says so once.
#pragma once

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform::audio {

// A player that has state to apply when the device opens.
class DeviceUser {
 public:
  virtual ~DeviceUser() = default;
  // Called once, with the device's lock held, on the thread that opened it.
  virtual void DeviceOpened() = 0;
};

class AudioDevice {
 public:
  // Starts opening the device at once, in the background. Warnings go to `warnings`.
  explicit AudioDevice(std::ostream& warnings = std::cerr);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  // Waits for the opening to end, then closes the device. Every user must be gone by now.
  ~AudioDevice();

  // Waits until the device is open or known to be missing; true if it is open.
  bool WaitUntilSettled();

  // Every mixer call is made with this lock held, and only while IsOpen().
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }
  bool IsOpen() const { return state_ == State::kOpen; }
  // With the lock held. A user added while the device is still opening hears of the opening.
  void Subscribe(DeviceUser* user);
  void Unsubscribe(DeviceUser* user);

  // Says the message once for each key, however often the same trouble comes back.
  void WarnOnce(const std::string& key, const std::string& message);

 private:
  enum class State { kOpening, kOpen, kNone };

  void Open();
  bool OpenMixer();

  std::mutex mutex_;
  std::condition_variable settled_;
  State state_ = State::kOpening;
  std::vector<DeviceUser*> users_;
  std::mutex warnings_mutex_;
  std::ostream& warnings_;
  std::set<std::string> warned_;
  std::thread opener_;
};

}  // namespace platform::audio

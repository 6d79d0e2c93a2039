// A media player's engine on the mixer's one music stream: opens a file, plays it a number of
// times in a row, stops, starts again and holds still while its pause flag is set.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_files.h"
#include "scene/services.h"

namespace platform::audio {

// While the device is still opening, every call is recorded and the final state applied as
// soon as it opens. A player never given a file (or given one it cannot read) makes no sound
// and leaves the stream alone, whatever it is asked.
class MusicPlayer : public scene::MediaEngine, private DeviceUser {
 public:
  MusicPlayer(AudioDevice& device, const SoundFiles& files);
  ~MusicPlayer() override;

  void Open(const std::string& file, int play_count, bool auto_start) override;
  // Starts the music from its beginning unless it is playing already. Asked while paused, it
  // starts when the pause ends.
  void Play() override;
  void Stop() override;
  // The music holds still while the game is paused, and goes on from there when it resumes.
  void SetPaused(bool paused) override;

 private:
  struct FreeMusic {
    void operator()(Mix_Music* music) const { Mixer().FreeMusic(music); }
  };

  // Runs a call with the lock held and applies it at once if the device is open.
  template <typename Change>
  void Update(Change change);
  void DeviceOpened() override { Apply(); }
  // Brings the stream up to what has been asked. Lock held, device open.
  void Apply();
  void Load();

  AudioDevice& device_;
  const SoundFiles& files_;
  std::string file_;
  int play_count_ = 1;
  bool load_pending_ = false;
  bool start_pending_ = false;
  bool halt_pending_ = false;
  bool paused_ = false;
  std::unique_ptr<Mix_Music, FreeMusic> music_;
};

}  // namespace platform::audio

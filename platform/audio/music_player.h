// A media player's engine on the mixer's one music stream: opens a file, plays it a number of
// times in a row, stops, starts again and holds still while its pause flag is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_file_access.h"
#include "scene/services.h"

namespace platform::audio {

// The file is read and decoded whole on the sound thread and played from memory as a plain WAV,
// so the mixer never reads a file nor decodes anything while it mixes, under the device's lock
// that the game's thread and its exit take too; a longer sound is refused as it decodes. Every call
// is recorded and the final state applied as soon as the music is ready. A player never given a
// file (or given one it cannot read) makes no sound and leaves the stream alone, whatever it is
// asked.
constexpr int kMaxMusicSeconds = 300;

class MusicPlayer : public scene::MediaEngine {
 public:
  MusicPlayer(AudioDevice& device, const SoundFiles& files) : device_(device), files_(files) {}
  ~MusicPlayer() override;

  void Open(const std::string& file, int play_count) override;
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
  // The decoded bytes outlive the music that streams from them.
  struct Loaded {
    std::vector<unsigned char> bytes;
    std::unique_ptr<Mix_Music, FreeMusic> music;
  };

  // Runs a call with the lock held and applies it at once if the music is ready.
  template <typename Change>
  void Update(Change change);
  // Brings the stream up to what has been asked. Lock held, music ready.
  void Apply();
  // On the sound thread: reads and opens the file of the given Open call.
  void Load(const std::string& file, int opened);

  AudioDevice& device_;
  const SoundFiles& files_;
  int play_count_ = 1;
  int opened_ = 0;  // counts the Open calls, so that only the last one's music is kept
  bool start_pending_ = false;
  bool halt_pending_ = false;
  bool paused_ = false;
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace platform::audio

// The sound call for the shot and hit effects. Each file is read and decoded on the sound
// thread, ahead of its first use when asked to prepare it, and again when it changes on disk;
// the game's thread only starts what is ready. Effects overlap on their own mixer channels.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "events/platform.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_file_access.h"

namespace platform::audio {

// An effect plays whole from memory, decoded; a longer sound is no effect, and decoding stops
// as soon as the samples pass this length (some 30 MB).
constexpr int kMaxEffectSeconds = 180;

class EffectPlayer : public events::SoundCall {
 public:
  EffectPlayer(AudioDevice& device, const SoundFiles& files) : device_(device), files_(files) {}
  ~EffectPlayer() override;

  // Has the effect read and decoded in the background, so that its first play finds it ready.
  void Prepare(const std::string& file);

  // Starts the effect and returns at once. An empty name, a file not decoded yet, a missing,
  // empty, oversized or broken file, or no device: nothing plays, and a bad file is reported
  // once. Each call has the file looked at again in the background, so a file mended on disk
  // plays from a later shot on.
  void sndPlaySoundA(const std::string& file, unsigned flags) override;

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mixer().FreeChunk(chunk); }
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;
  struct Effect {
    std::optional<FileStamp> stamp;  // none until the file is first read
    Chunk chunk;                     // null when the file could not be played
    bool looking = false;            // a job for it is posted and not done
  };

  // Posts a look at the file unless one is pending. Lock held.
  void LookAt(const std::string& name, Effect& effect);
  // On the sound thread: reads and decodes the file again if it changed since it was read.
  void Refresh(const std::string& name);

  AudioDevice& device_;
  const SoundFiles& files_;
  std::map<std::string, Effect> effects_;  // by the name asked for; under the device's lock
};

}  // namespace platform::audio

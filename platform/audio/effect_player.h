// The sound call for the shot and hit effects: each file is decoded once and kept until it
// changes on disk; effects overlap on their own mixer channels.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "events/platform.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_files.h"

namespace platform::audio {

class EffectPlayer : public events::SoundCall {
 public:
  EffectPlayer(AudioDevice& device, const SoundFiles& files) : device_(device), files_(files) {}
  ~EffectPlayer() override;

  // Starts the effect and returns at once. An empty name, a missing, empty or broken file, or
  // no device: nothing plays, and a bad file is reported once.
  void sndPlaySoundA(const std::string& file, unsigned flags) override;

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mixer().FreeChunk(chunk); }
  };
  struct Effect {
    std::optional<FileStamp> stamp;               // none until the file is first read
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;  // null when the file could not be read
  };

  // The decoded effect for the file, decoded again only if the file has changed.
  Mix_Chunk* Decoded(const std::filesystem::path& file);

  AudioDevice& device_;
  const SoundFiles& files_;
  std::map<std::filesystem::path, Effect> effects_;
};

}  // namespace platform::audio

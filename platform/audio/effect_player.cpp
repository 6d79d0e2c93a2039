// Playing effect files through the mixer's channels.
#include "platform/audio/effect_player.h"

namespace platform::audio {

EffectPlayer::~EffectPlayer() {
  const auto lock = device_.Lock();
  // Freeing a chunk halts the channels playing it; without a device there is nothing to free.
  effects_.clear();
}

void EffectPlayer::sndPlaySoundA(const std::string& file, unsigned) {
  if (file.empty()) return;
  const auto lock = device_.Lock();
  // An effect asked for while the device is still opening is simply not heard.
  if (!device_.IsOpen()) return;
  Mix_Chunk* chunk = Decoded(files_.Find(file));
  if (!chunk) return;
  // The first free channel; with all of them busy, the effect that started longest ago
  // makes way.
  const MixerLibrary& mixer = Mixer();
  if (mixer.PlayChannelTimed(-1, chunk, 0, -1) < 0) {
    const int oldest = mixer.GroupOldest(-1);
    if (oldest >= 0) mixer.PlayChannelTimed(oldest, chunk, 0, -1);
  }
}

Mix_Chunk* EffectPlayer::Decoded(const std::filesystem::path& file) {
  const FileStamp stamp = StampOf(file);
  Effect& effect = effects_[file];
  if (effect.stamp == stamp) return effect.chunk.get();
  effect.stamp = stamp;
  effect.chunk.reset(stamp.exists ? Mixer().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1)
                                  : nullptr);
  if (!effect.chunk) {
    const std::string reason = stamp.exists ? SDL_GetError() : "no such file";
    device_.WarnOnce(file.string(),
                     "cannot play " + file.string() + " (" + reason + "); going on without it");
  }
  return effect.chunk.get();
}

}  // namespace platform::audio

// Effect files decoded on the sound thread and played through the mixer's channels.
#include "platform/audio/effect_player.h"

#include "platform/audio/sound_decoder.h"

namespace platform::audio {
namespace {

// The decoded sound, or null with the problem said.
Mix_Chunk* Decode(const std::vector<unsigned char>& bytes, std::string& problem) {
  DecodedSound sound = DecodeSound(bytes, kMaxEffectSeconds, "an effect");
  if (!sound.problem.empty()) {
    problem = sound.problem;
    return nullptr;
  }
  // A plain WAV of our own: the mixer only copies it into its own format.
  Mix_Chunk* chunk = Mixer().LoadWAV_RW(
      SDL_RWFromConstMem(sound.wav.data(), static_cast<int>(sound.wav.size())), 1);
  if (!chunk) problem = std::string("not a sound the game can play: ") + SDL_GetError();
  return chunk;
}

}  // namespace

EffectPlayer::~EffectPlayer() {
  auto lock = device_.Lock();
  device_.Forget(this, lock);
  // Freeing a chunk halts the channels playing it; without a device there is nothing to free.
  effects_.clear();
}

void EffectPlayer::Prepare(const std::string& file) {
  if (file.empty()) return;
  const auto lock = device_.Lock();
  LookAt(file, effects_[file]);
}

void EffectPlayer::sndPlaySoundA(const std::string& file, unsigned) {
  if (file.empty()) return;
  const auto lock = device_.Lock();
  Effect& effect = effects_[file];
  LookAt(file, effect);
  if (!device_.IsOpen() || !effect.chunk) return;
  // The first free channel; with all of them busy, the effect that started longest ago
  // makes way.
  const MixerLibrary& mixer = Mixer();
  if (mixer.PlayChannelTimed(-1, effect.chunk.get(), 0, -1) < 0) {
    const int oldest = mixer.GroupOldest(-1);
    if (oldest >= 0) mixer.PlayChannelTimed(oldest, effect.chunk.get(), 0, -1);
  }
}

void EffectPlayer::LookAt(const std::string& name, Effect& effect) {
  if (effect.looking) return;
  effect.looking = true;
  device_.Post(this, [this, name] { Refresh(name); });
}

void EffectPlayer::Refresh(const std::string& name) {
  const std::filesystem::path file = files_.Find(name);
  const FileStamp stamp = StampOf(file);
  {
    auto lock = device_.Lock();
    Effect& effect = effects_[name];
    if (effect.stamp == stamp) {
      effect.looking = false;
      return;
    }
  }
  const SoundFileContents contents = ReadSoundFile(file);
  std::string problem = contents.problem;
  Chunk chunk(problem.empty() ? Decode(contents.bytes, problem) : nullptr);
  auto lock = device_.Lock();
  Effect& effect = effects_[name];
  effect.stamp = stamp;
  effect.chunk = std::move(chunk);
  effect.looking = false;
  lock.unlock();
  if (!problem.empty()) {
    device_.WarnOnce(file.string(),
                     "cannot play " + file.string() + " (" + problem + "); going on without it");
  }
}

}  // namespace platform::audio

// Opening and closing the mixer's device, and the sound thread's job queue.
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_decoder.h"

namespace platform::audio {
namespace {

// 16-bit at the rate and channels every sound is decoded to, mixed 2048 frames at a time: about 46
// ms a buffer, so the mixer wakes some twenty times a second and costs next to nothing.
constexpr int kFrequency = kDecodedRate;
constexpr int kChannels = kDecodedChannels;
constexpr int kBufferFrames = 2048;
// Enough for a quick run of shots and a hit or two at once.
constexpr int kEffectChannels = 8;

// Whether a device opens at all, asked of SDL alone, before the mixer is loaded for it.
bool DeviceAnswers() {
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = [](void*, Uint8* stream, int length) { SDL_memset(stream, 0, length); };
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) return false;
  SDL_CloseAudioDevice(device);
  return true;
}

}  // namespace

AudioDevice::AudioDevice(std::ostream& warnings, bool open_later) : warnings_(warnings) {
  if (!open_later) Open();
}

void AudioDevice::Open() {
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

AudioDevice::~AudioDevice() {
  {
    const auto lock = Lock();
    closing_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (state_ != State::kOpen) return;
  const MixerLibrary& mixer = Mixer();
  mixer.HaltChannel(-1);
  mixer.HaltMusic();
  mixer.CloseAudio();
  mixer.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Work() {
  const bool opened = OpenMixer();
  auto lock = Lock();
  state_ = opened ? State::kOpen : State::kNone;
  if (opened) ApplyVolumes();
  changed_.notify_all();
  while (opened) {
    changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    if (closing_) break;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = job.owner;
    lock.unlock();
    job.run();
    lock.lock();
    running_ = nullptr;
    changed_.notify_all();
  }
  jobs_.clear();
  lock.unlock();
  // SDL's error text of this thread would outlive it otherwise.
  SDL_TLSCleanup();
}

bool AudioDevice::OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    WarnOnce("device", std::string("no audio device (") + SDL_GetError() + "); playing silently");
    return false;
  }
  const MixerLibrary* mixer = DeviceAnswers() ? LoadMixer() : nullptr;
  // Ogg Vorbis for the music; WAV needs no decoder library.
  if (mixer) mixer->Init(MIX_INIT_OGG);
  if (!mixer || mixer->OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    WarnOnce("device", std::string("no audio device (") + SDL_GetError() + "); playing silently");
    if (mixer) mixer->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer->AllocateChannels(kEffectChannels);
  return true;
}

void AudioDevice::SetVolumes(int music_percent, int effects_percent) {
  const auto lock = Lock();
  music_percent_ = music_percent;
  effects_percent_ = effects_percent;
  if (IsOpen()) ApplyVolumes();
}

// Lock held, device open. Every effect channel at one volume; the music's is the mixer's own.
void AudioDevice::ApplyVolumes() {
  const MixerLibrary& mixer = Mixer();
  mixer.Volume(-1, MIX_MAX_VOLUME * effects_percent_ / 100);
  mixer.VolumeMusic(MIX_MAX_VOLUME * music_percent_ / 100);
}

bool AudioDevice::WaitUntilSettled() {
  auto lock = Lock();
  changed_.wait(lock, [this] { return state_ != State::kOpening; });
  return state_ == State::kOpen;
}

void AudioDevice::WaitUntilIdle() {
  auto lock = Lock();
  changed_.wait(lock, [this] {
    return state_ == State::kNone || (state_ == State::kOpen && jobs_.empty() && !running_);
  });
}

void AudioDevice::Post(const void* owner, std::function<void()> job) {
  if (state_ == State::kNone || closing_) return;
  jobs_.push_back({owner, std::move(job)});
  changed_.notify_all();
}

void AudioDevice::Forget(const void* owner, std::unique_lock<std::mutex>& lock) {
  std::erase_if(jobs_, [owner](const Job& job) { return job.owner == owner; });
  changed_.wait(lock, [this, owner] { return running_ != owner; });
}

void AudioDevice::WarnOnce(const std::string& key, const std::string& message) {
  warnings_.Once(key, message);
}

}  // namespace platform::audio

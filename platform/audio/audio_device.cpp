// Opening and closing the mixer's device, off the user-interface thread.
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/mixer_library.h"

namespace platform::audio {
namespace {

// 16-bit stereo at 44.1 kHz, mixed 2048 frames at a time: about 46 ms a buffer, so the mixer
// wakes some twenty times a second and costs next to nothing.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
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

AudioDevice::AudioDevice(std::ostream& warnings)
    : warnings_(warnings), opener_([this] { Open(); }) {}

AudioDevice::~AudioDevice() {
  opener_.join();
  const auto lock = Lock();
  if (state_ != State::kOpen) return;
  const MixerLibrary& mixer = Mixer();
  mixer.HaltChannel(-1);
  mixer.HaltMusic();
  mixer.CloseAudio();
  mixer.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
  const bool opened = OpenMixer();
  auto lock = Lock();
  state_ = opened ? State::kOpen : State::kNone;
  if (opened) {
    for (DeviceUser* user : users_) user->DeviceOpened();
  }
  lock.unlock();
  settled_.notify_all();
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

bool AudioDevice::WaitUntilSettled() {
  auto lock = Lock();
  settled_.wait(lock, [this] { return state_ != State::kOpening; });
  return state_ == State::kOpen;
}

void AudioDevice::Subscribe(DeviceUser* user) {
  users_.push_back(user);
}

void AudioDevice::Unsubscribe(DeviceUser* user) {
  std::erase(users_, user);
}

void AudioDevice::WarnOnce(const std::string& key, const std::string& message) {
  const std::lock_guard lock(warnings_mutex_);
  if (!warned_.insert(key).second) return;
  warnings_ << "starzap: " << message << '\n' << std::flush;
}

}  // namespace platform::audio

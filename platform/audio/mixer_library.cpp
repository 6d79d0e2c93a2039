// Resolving SDL_mixer's entry points at run time.
#include "platform/audio/mixer_library.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>

namespace platform::audio {
namespace {

MixerLibrary library{};
const MixerLibrary* loaded = nullptr;
std::once_flag load_once;

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function) SDL_SetError("%s is missing from SDL_mixer", name);
  return function != nullptr;
}

void Load() {
  void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (!handle) {
    SDL_SetError("cannot load SDL_mixer: %s", dlerror());
    return;
  }
  MixerLibrary& l = library;
  const bool complete =
      Resolve(handle, "Mix_Init", l.Init) && Resolve(handle, "Mix_Quit", l.Quit) &&
      Resolve(handle, "Mix_OpenAudio", l.OpenAudio) &&
      Resolve(handle, "Mix_CloseAudio", l.CloseAudio) &&
      Resolve(handle, "Mix_AllocateChannels", l.AllocateChannels) &&
      Resolve(handle, "Mix_LoadWAV_RW", l.LoadWAV_RW) &&
      Resolve(handle, "Mix_FreeChunk", l.FreeChunk) &&
      Resolve(handle, "Mix_PlayChannelTimed", l.PlayChannelTimed) &&
      Resolve(handle, "Mix_GroupOldest", l.GroupOldest) &&
      Resolve(handle, "Mix_HaltChannel", l.HaltChannel) &&
      Resolve(handle, "Mix_LoadMUS_RW", l.LoadMUS_RW) &&
      Resolve(handle, "Mix_FreeMusic", l.FreeMusic) &&
      Resolve(handle, "Mix_PlayMusic", l.PlayMusic) &&
      Resolve(handle, "Mix_PlayingMusic", l.PlayingMusic) &&
      Resolve(handle, "Mix_HaltMusic", l.HaltMusic) &&
      Resolve(handle, "Mix_PauseMusic", l.PauseMusic) &&
      Resolve(handle, "Mix_ResumeMusic", l.ResumeMusic) &&
      Resolve(handle, "Mix_Volume", l.Volume) && Resolve(handle, "Mix_VolumeMusic", l.VolumeMusic);
  // The library stays loaded to the end: its decoders may still be referenced at exit.
  if (complete) loaded = &library;
}

}  // namespace

const MixerLibrary* LoadMixer() {
  std::call_once(load_once, Load);
  return loaded;
}

const MixerLibrary& Mixer() {
  return library;
}

}  // namespace platform::audio

// Resolving SDL_mixer's entry points at run time.
#include "platform/audio/mixer_library.h"

#include <mutex>

#include "platform/audio/shared_library.h"

namespace platform::audio {
namespace {

// Fills one table of SDL_mixer function pointers on the first request and hands it out through
// LoadMixer only if every one was found.
MixerLibrary library{};
const MixerLibrary* loaded = nullptr;
std::once_flag load_once;

void Load() {
  void* handle = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!handle) return;
  bool complete = true;
// After one failed lookup the && skips the rest, and loaded stays null.
#define STARZAP_MIXER_LOAD(name) \
  complete = complete && LoadFunction(handle, "Mix_" #name, library.name);
  STARZAP_MIXER_CALLS(STARZAP_MIXER_LOAD)
#undef STARZAP_MIXER_LOAD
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

// SDL_mixer, loaded the first time a sound device opens. Its codec libraries (and theirs)
// are dozens of shared objects; loading them with the program would cost every start several
// milliseconds and megabytes, though a machine without a sound device never plays a note.
#pragma once
#include <SDL_mixer.h>

namespace platform::audio {

// Every mixer call the game makes, by its name without the Mix_ prefix.
#define STARZAP_MIXER_CALLS(CALL) \
  CALL(Init)                      \
  CALL(Quit)                      \
  CALL(OpenAudio)                 \
  CALL(CloseAudio)                \
  CALL(AllocateChannels)          \
  CALL(LoadWAV_RW)                \
  CALL(FreeChunk)                 \
  CALL(PlayChannelTimed)          \
  CALL(GroupOldest)               \
  CALL(HaltChannel)               \
  CALL(LoadMUS_RW)                \
  CALL(FreeMusic)                 \
  CALL(PlayMusic)                 \
  CALL(PlayingMusic)              \
  CALL(HaltMusic)                 \
  CALL(PauseMusic)                \
  CALL(ResumeMusic)               \
  CALL(Volume)                    \
  CALL(VolumeMusic)

struct MixerLibrary {
#define STARZAP_MIXER_FIELD(name) decltype(&::Mix_##name) name;
  STARZAP_MIXER_CALLS(STARZAP_MIXER_FIELD)
#undef STARZAP_MIXER_FIELD
};

// Loads the library on the first call; null (with SDL's error set) if it cannot be loaded.
// Safe from any thread.
const MixerLibrary* LoadMixer();

// The loaded library. Only for code that runs while the device is open, which implies it is.
const MixerLibrary& Mixer();

}  // namespace platform::audio

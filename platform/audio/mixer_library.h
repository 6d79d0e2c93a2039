// SDL_mixer, loaded the first time a sound device opens. Its codec libraries (and theirs)
// are dozens of shared objects; loading them with the program would cost every start several
// milliseconds and megabytes, though a machine without a sound device never plays a note.
#pragma once
#include <SDL_mixer.h>

namespace platform::audio {

struct MixerLibrary {
  decltype(&::Mix_Init) Init;
  decltype(&::Mix_Quit) Quit;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_GroupOldest) GroupOldest;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_PlayingMusic) PlayingMusic;
  decltype(&::Mix_HaltMusic) HaltMusic;
  decltype(&::Mix_PauseMusic) PauseMusic;
  decltype(&::Mix_ResumeMusic) ResumeMusic;
  decltype(&::Mix_Volume) Volume;
  decltype(&::Mix_VolumeMusic) VolumeMusic;
};

// Loads the library on the first call; null (with SDL's error set) if it cannot be loaded.
// Safe from any thread.
const MixerLibrary* LoadMixer();

// The loaded library. Only for code that runs while the device is open, which implies it is.
const MixerLibrary& Mixer();

}  // namespace platform::audio

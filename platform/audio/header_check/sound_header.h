// What a sound file's header promises, checked by our own code before any decoder sees it: the
// system's decoders divide by the channel count and trust the rate, so a file that lies there
// can crash or flood the game.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform::audio {

// Sane bounds for every sound the game plays; outside them a file is refused unread.
constexpr int kMinSoundRate = 8000;
constexpr int kMaxSoundRate = 192000;
constexpr int kMaxSoundChannels = 8;

// Empty when the bytes start with a WAV (PCM or floating point), FLAC or Ogg Vorbis header
// whose channels, rate, sample size and block alignment are within bounds and agree with each
// other; otherwise what is wrong, in words for the player.
std::string SoundHeaderProblem(std::span<const unsigned char> bytes);

}  // namespace platform::audio

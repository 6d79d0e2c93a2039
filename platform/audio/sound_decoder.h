// Decodes a checked sound file into plain 16-bit WAV at the device's rate and channels, on the
// sound thread, stopping as soon as the samples pass their budget: a small compressed file can
// promise hours of sound, and nothing of it is held or decoded beyond the budget (a length the
// header leaves open is counted first, holding nothing). The mixer then only ever sees a WAV we
// wrote ourselves, which it plays without decoding anything.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform::audio {

// The form every sound is decoded to: what the device is asked for.
constexpr int kDecodedRate = 44100;
constexpr int kDecodedChannels = 2;
constexpr int kDecodedBytesPerSecond = kDecodedRate * kDecodedChannels * 2;

struct DecodedSound {
  std::vector<unsigned char> wav;  // a complete WAV file in memory
  std::string problem;  // empty when wav holds the sound; else what is wrong, for the player
};

// `what` names the sound in the refusal of one longer than max_seconds ("an effect", "the
// music"). The header is checked first; a file that fails it reaches no decoder.
DecodedSound DecodeSound(std::span<const unsigned char> bytes, int max_seconds,
                         const std::string& what);

}  // namespace platform::audio

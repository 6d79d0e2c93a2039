// Checking the headers of the three sound formats the game plays.
#include "platform/audio/header_check/sound_header.h"

#include <algorithm>
#include <cstring>

namespace platform::audio {
namespace {

// Judges a sound file by its first bytes and gives back either an empty string or the first
// problem found. The entry function at the end picks a format by its opening marks and hands the
// bytes to that format's check, which reads its fields and passes channels and rate through the
// shared bounds. Le and Be, the little- and big-endian readers, test no bounds themselves, so each
// check must compare the size before it reads. No state is kept between calls.
std::uint32_t Le(std::span<const unsigned char> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

// Most significant byte first: 0, 0, 34 gives 34. Eight bytes are the most the result can hold.
std::uint64_t Be(std::span<const unsigned char> bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
  return value;
}

// The size is compared first, so a text cut off by the end of the bytes is a mismatch and not a
// read past them.
bool StartsWith(std::span<const unsigned char> bytes, std::size_t at, const char* text) {
  const std::size_t length = std::strlen(text);
  return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
}

// The bounds every format shares.
std::string ShapeProblem(std::uint64_t channels, std::uint64_t rate) {
  if (channels < 1 || channels > kMaxSoundChannels) {
    return std::to_string(channels) + " channels, not 1 to " + std::to_string(kMaxSoundChannels);
  }
  if (rate < kMinSoundRate || rate > kMaxSoundRate) {
    return std::to_string(rate) + " samples a second, not " + std::to_string(kMinSoundRate) +
           " to " + std::to_string(kMaxSoundRate);
  }
  return {};
}

constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;

std::string WavProblem(std::span<const unsigned char> bytes) {
  // The chunks after "RIFF" size "WAVE"; the format chunk must come before the samples.
  std::size_t at = 12;
  // Eight bytes must remain for a chunk's name and size. A chunk that claims to reach past the end
  // stops the loop, and the format chunk counts as missing.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = Le(bytes, at + 4, 4);
    if (StartsWith(bytes, at, "data")) break;
    if (!StartsWith(bytes, at, "fmt ")) {
      // Chunks are padded to an even length: one of 3 bytes at 12 takes 8 + 3 + 1, so the next
      // starts at 24.
      at += 8 + std::size_t{size} + (size & 1);
      continue;
    }
    // The first test is on the size the chunk claims, the second on the bytes really there; either
    // can fall short alone.
    if (size < 16 || at + 8 + 16 > bytes.size()) return "a WAV format chunk cut short";
    const std::size_t fmt = at + 8;
    std::uint32_t tag = Le(bytes, fmt, 2);
    const std::uint32_t channels = Le(bytes, fmt + 2, 2);
    const std::uint32_t rate = Le(bytes, fmt + 4, 4);
    const std::uint32_t block_align = Le(bytes, fmt + 12, 2);
    const std::uint32_t bits = Le(bytes, fmt + 14, 2);
    if (tag == kExtensible) {
      // The real kind is the first two bytes of the sub-format's identifier.
      if (size < 40 || fmt + 26 > bytes.size()) return "a WAV format chunk cut short";
      tag = Le(bytes, fmt + 24, 2);
    }
    if (tag != kPcm && tag != kFloat) {
      return "a WAV of kind " + std::to_string(tag) + ", not plain or floating-point samples";
    }
    if (std::string problem = ShapeProblem(channels, rate); !problem.empty()) return problem;
    const bool bits_fit = tag == kPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                      : (bits == 32 || bits == 64);
    if (!bits_fit)
      return std::to_string(bits) + "-bit samples, which a WAV of this kind cannot have";
    // The sample size is a multiple of 8 by now, so the division is exact: 2 channels of 24 bits
    // need blocks of 6 bytes.
    if (block_align != channels * bits / 8) {
      return "a block of " + std::to_string(block_align) + " bytes for " +
             std::to_string(channels) + " channels of " + std::to_string(bits) + " bits";
    }
    return {};
  }
  return "a WAV without its format chunk";
}

std::string FlacProblem(std::span<const unsigned char> bytes) {
  // The stream information block comes first: 4 bytes of block header, then 34 bytes.
  if (bytes.size() < 4 + 4 + 34) return "a FLAC header cut short";
  // The top bit only marks the last metadata block, so 0x80 is still type 0, the stream
  // information.
  if ((bytes[4] & 0x7f) != 0 || Be(bytes, 5, 3) != 34)
    return "a FLAC without its stream information";
  const std::size_t info = 8;
  const std::uint64_t min_block = Be(bytes, info, 2);
  const std::uint64_t max_block = Be(bytes, info + 2, 2);
  // From the top: 20 bits of rate, 3 of channels less one, 5 of sample size less one, then 36 of
  // sample count, unread here. Stereo 16-bit is stored as 1 and 15.
  const std::uint64_t packed = Be(bytes, info + 10, 8);
  const std::uint64_t rate = packed >> 44;
  const std::uint64_t channels = (packed >> 41 & 0x7) + 1;
  const std::uint64_t bits = (packed >> 36 & 0x1f) + 1;
  if (std::string problem = ShapeProblem(channels, rate); !problem.empty()) return problem;
  if (bits != 8 && bits != 16 && bits != 24) return std::to_string(bits) + "-bit FLAC samples";
  if (min_block < 16 || max_block < min_block) {
    return "FLAC blocks of " + std::to_string(min_block) + " to " + std::to_string(max_block) +
           " samples";
  }
  return {};
}

std::string VorbisProblem(std::span<const unsigned char> bytes) {
  // The first page holds the identification packet alone, right after its segment table.
  if (bytes.size() < 27 || bytes[4] != 0 || !(bytes[5] & 0x02)) return "an Ogg page cut short";
  // The segment table has one byte for each segment after the 27 fixed ones, so with one segment
  // the packet starts at 28.
  const std::size_t packet = 27 + std::size_t{bytes[26]};
  if (!StartsWith(bytes, packet, "\x01vorbis")) return "an Ogg stream that is not Vorbis";
  // The last byte read below is id + 22, which is packet + 29.
  if (bytes.size() < packet + 30) return "a Vorbis header cut short";
  const std::size_t id = packet + 7;
  if (Le(bytes, id, 4) != 0) return "a Vorbis version other than 0";
  if (std::string problem = ShapeProblem(bytes[id + 4], Le(bytes, id + 5, 4)); !problem.empty()) {
    return problem;
  }
  // Each half of the byte is a power of two: 0xb8 gives 1 << 8 = 256 and 1 << 11 = 2048.
  const int short_block = 1 << (bytes[id + 21] & 0x0f);
  const int long_block = 1 << (bytes[id + 21] >> 4);
  if (short_block < 64 || long_block > 8192 || short_block > long_block) {
    return "Vorbis blocks of " + std::to_string(short_block) + " and " +
           std::to_string(long_block) + " samples";
  }
  if (!(bytes[id + 22] & 1)) return "a Vorbis header without its framing bit";
  return {};
}

}  // namespace

std::string SoundHeaderProblem(std::span<const unsigned char> bytes) {
  // RIFF also wraps other kinds of file, so the second mark is needed as well.
  if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return WavProblem(bytes);
  if (StartsWith(bytes, 0, "fLaC")) return FlacProblem(bytes);
  if (StartsWith(bytes, 0, "OggS")) return VorbisProblem(bytes);
  return "neither a WAV, a FLAC nor an Ogg Vorbis file";
}

}  // namespace platform::audio

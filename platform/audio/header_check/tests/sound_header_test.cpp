// Headers that lie about their sound are refused before any decoder sees them, and the headers
// of real files pass.
#include "platform/audio/header_check/sound_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform::audio {
namespace {

using Bytes = std::vector<unsigned char>;

// Builds small WAV, FLAC and Vorbis headers in memory and compares the checker's answer with the
// exact text expected, empty for a good header. Each format has a struct whose defaults describe a
// valid sound, so a case names just the fields it changes. The Make functions append to one
// growing vector, which makes the order of their calls the byte layout. Three of the game's own
// files are checked the same way.
void Le(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
void Text(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

// The default block is 2 channels * 16 bits / 8 = 4. A case that changes channels or bits must set
// the block to match, unless an earlier check or the mismatch itself is what it tests.
struct Wav {
  std::uint32_t tag = 1, channels = 2, rate = 44100, block = 4, bits = 16, fmt_size = 16;
  bool list_first = false;
};
Bytes MakeWav(const Wav& w) {
  Bytes out;
  Text(out, "RIFF");
  // This size does not match the bytes that follow; the checker never reads it.
  Le(out, 1000, 4);
  Text(out, "WAVE");
  if (w.list_first) {
    Text(out, "LIST");
    Le(out, 3, 4);
    Text(out, "abc");
    out.push_back(0);  // the pad byte of an odd-sized chunk
  }
  Text(out, "fmt ");
  // Only the claimed size changes here: with 14, all 16 bytes of fields still follow, so the
  // refusal comes from the claim alone.
  Le(out, w.fmt_size, 4);
  Le(out, w.tag, 2);
  Le(out, w.channels, 2);
  Le(out, w.rate, 4);
  Le(out, w.rate * w.block, 4);
  Le(out, w.block, 2);
  Le(out, w.bits, 2);
  // The extension adds 2 + 2 + 4 + 2 + 14 = 24 bytes to the first 16, making 40. The sub-format
  // lands 24 bytes into the chunk, where the checker looks for it.
  if (w.fmt_size >= 40) {
    Le(out, 22, 2);
    Le(out, w.bits, 2);
    Le(out, 3, 4);
    Le(out, 1, 2);  // the sub-format: plain samples
    out.resize(out.size() + 14);
  }
  Text(out, "data");
  Le(out, 4, 4);
  out.resize(out.size() + 4);
  return out;
}

// The fields are 64 bits wide so that shifting the rate up by 44 loses nothing.
struct Flac {
  std::uint64_t rate = 44100, channels = 2, bits = 16, min_block = 4096, max_block = 4096;
};
Bytes MakeFlac(const Flac& f) {
  Bytes out;
  Text(out, "fLaC");
  // Last-block flag with type 0, then the length 34 in three bytes.
  out.insert(out.end(), {0x80, 0, 0, 34});
  out.insert(
      out.end(),
      {static_cast<unsigned char>(f.min_block >> 8), static_cast<unsigned char>(f.min_block),
       static_cast<unsigned char>(f.max_block >> 8), static_cast<unsigned char>(f.max_block)});
  // The frame sizes stay zero; these 6 bytes put the packed fields 10 bytes into the block.
  out.resize(out.size() + 6);
  const std::uint64_t packed = f.rate << 44 | (f.channels - 1) << 41 | (f.bits - 1) << 36;
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<unsigned char>(packed >> (8 * i)));
  // The checksum's 16 zero bytes complete the block: 4 + 6 + 8 + 16 = 34.
  out.resize(out.size() + 16);
  return out;
}

// The kind must keep its 7 bytes, or every field after it moves; "OpusHea" does.
struct Vorbis {
  std::uint32_t channels = 2, rate = 44100;
  unsigned char blocks = 0xb8, framing = 1;
  std::string kind = "\x01vorbis";
};
Bytes MakeVorbis(const Vorbis& v) {
  Bytes out;
  Text(out, "OggS");
  out.insert(out.end(), {0, 0x02});
  // Zeros up to byte 26, where the segment count belongs.
  out.resize(26);
  out.insert(out.end(), {1, 30});  // one segment of 30 bytes
  Text(out, v.kind);
  Le(out, 0, 4);
  out.push_back(static_cast<unsigned char>(v.channels));
  Le(out, v.rate, 4);
  // Three bitrates of 4 bytes, left at zero, bring the block sizes to 21 bytes after the kind.
  out.resize(out.size() + 12);
  out.push_back(v.blocks);
  out.push_back(v.framing);
  return out;
}

TEST(SoundHeaderTest, SaneHeadersPass) {
  const std::vector<std::pair<const char*, Bytes>> cases{
      {"stereo 16-bit WAV", MakeWav({})},
      {"mono 8-bit WAV at 8 kHz", MakeWav({.channels = 1, .rate = 8000, .block = 1, .bits = 8})},
      {"floating-point WAV", MakeWav({.tag = 3, .block = 8, .bits = 32})},
      {"extensible WAV", MakeWav({.tag = 0xfffe, .block = 6, .bits = 24, .fmt_size = 40})},
      {"WAV with a chunk before its format", MakeWav({.list_first = true})},
      {"FLAC", MakeFlac({})},
      {"FLAC of 8 channels at 192 kHz", MakeFlac({.rate = 192000, .channels = 8, .bits = 24})},
      {"Ogg Vorbis", MakeVorbis({})},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(SoundHeaderProblem(bytes), "") << name;
}

TEST(SoundHeaderTest, TheGameOwnSoundsPass) {
  for (const char* name : {"gm.zunt", "zp.zunt", "bm.zunt"}) {
    // The name is appended without a separator, so the folder must end in one.
    std::ifstream file(std::string(STARZAP_ASSETS_DIR) + name, std::ios::binary);
    const Bytes bytes(std::istreambuf_iterator<char>(file), {});
    // A file that cannot be opened gives no bytes, and the test stops here with its name.
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(SoundHeaderProblem(bytes), "") << name;
  }
}

TEST(SoundHeaderTest, LyingOrOutlandishHeadersAreRefused) {
  Bytes wav_cut = MakeWav({});
  // The format fields end at 12 + 8 + 16 = 36, so 30 bytes cut into them.
  wav_cut.resize(30);
  Bytes vorbis_cut = MakeVorbis({});
  // The packet starts at 28 and needs 30 bytes, so 40 keeps the kind but not the rest.
  vorbis_cut.resize(40);
  // The other fields stay consistent where a later check could also object: 9 channels come with a
  // block of 18, so the channel count is the only fault.
  const std::vector<std::tuple<const char*, Bytes, std::string>> cases{
      {"0 channels", MakeWav({.channels = 0, .block = 0}), "0 channels, not 1 to 8"},
      {"9 channels", MakeWav({.channels = 9, .block = 18}), "9 channels, not 1 to 8"},
      {"1 Hz", MakeWav({.channels = 1, .rate = 1, .block = 2}),
       "1 samples a second, not 8000 to 192000"},
      {"a rate past 192 kHz", MakeWav({.rate = 384000}),
       "384000 samples a second, not 8000 to 192000"},
      {"block size 0", MakeWav({.block = 0}), "a block of 0 bytes for 2 channels of 16 bits"},
      {"a block too big", MakeWav({.block = 8}), "a block of 8 bytes for 2 channels of 16 bits"},
      {"12-bit samples", MakeWav({.block = 4, .bits = 12}),
       "12-bit samples, which a WAV of this kind cannot have"},
      {"16-bit floats", MakeWav({.tag = 3}),
       "16-bit samples, which a WAV of this kind cannot have"},
      {"ADPCM", MakeWav({.tag = 2}), "a WAV of kind 2, not plain or floating-point samples"},
      {"a short format chunk", MakeWav({.fmt_size = 14}), "a WAV format chunk cut short"},
      {"a WAV cut in its header", wav_cut, "a WAV format chunk cut short"},
      {"FLAC at 1 Hz", MakeFlac({.rate = 1}), "1 samples a second, not 8000 to 192000"},
      {"FLAC of 32-bit samples", MakeFlac({.bits = 32}), "32-bit FLAC samples"},
      {"FLAC blocks of 0", MakeFlac({.min_block = 0, .max_block = 0}),
       "FLAC blocks of 0 to 0 samples"},
      {"FLAC blocks out of order", MakeFlac({.min_block = 4096, .max_block = 16}),
       "FLAC blocks of 4096 to 16 samples"},
      {"Vorbis of 0 channels", MakeVorbis({.channels = 0}), "0 channels, not 1 to 8"},
      {"Vorbis at 2 Hz", MakeVorbis({.rate = 2}), "2 samples a second, not 8000 to 192000"},
      {"Vorbis blocks of 32768", MakeVorbis({.blocks = 0xf8}),
       "Vorbis blocks of 256 and 32768 samples"},
      {"Vorbis without framing", MakeVorbis({.framing = 0}),
       "a Vorbis header without its framing bit"},
      {"Ogg Opus", MakeVorbis({.kind = "OpusHea"}), "an Ogg stream that is not Vorbis"},
      {"Vorbis cut short", vorbis_cut, "a Vorbis header cut short"},
      {"a picture", {0x89, 'P', 'N', 'G'}, "neither a WAV, a FLAC nor an Ogg Vorbis file"},
      {"nothing", {}, "neither a WAV, a FLAC nor an Ogg Vorbis file"},
  };
  for (const auto& [name, bytes, problem] : cases) {
    EXPECT_EQ(SoundHeaderProblem(bytes), problem) << name;
  }
}

}  // namespace
}  // namespace platform::audio

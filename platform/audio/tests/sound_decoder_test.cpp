// Decoding stops at the length limit as the samples come, even where the header leaves the
// length open, and what it makes is a plain WAV at the device's rate.
#include "platform/audio/sound_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform::audio {
namespace {

std::vector<unsigned char> Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// 60 KB of FLAC frames of silence, 4096 stereo samples each: 360 s, its length not in the header.
const std::string kUnknownLength = std::string(STARZAP_AUDIO_TEST_DATA) + "unknown_length.flac";

TEST(SoundDecoderTest, AnOpenLengthIsCutAtTheLimit) {
  const std::vector<unsigned char> bytes = Read(kUnknownLength);
  ASSERT_EQ(bytes.size(), 60010u);
  EXPECT_EQ(DecodeSound(bytes, 180, "an effect").problem,
            "longer than the 180 seconds an effect may last");
  // Under a limit it passes, the whole of it is there.
  const DecodedSound whole = DecodeSound(bytes, 400, "the music");
  EXPECT_EQ(whole.problem, "");
  const double seconds = static_cast<double>(whole.wav.size() - 44) / kDecodedBytesPerSecond;
  EXPECT_NEAR(seconds, 4096.0 * 3884 / 44100, 0.1);
}

TEST(SoundDecoderTest, TheGameOwnSoundsDecodeToPlainWav) {
  for (const char* name : {"gm.zunt", "zp.zunt", "bm.zunt"}) {
    const DecodedSound sound = DecodeSound(Read(std::string(STARZAP_ASSETS_DIR) + name), 180, "x");
    ASSERT_EQ(sound.problem, "") << name;
    ASSERT_GT(sound.wav.size(), 44u) << name;
    const std::string head(sound.wav.begin(), sound.wav.begin() + 16);
    EXPECT_EQ(head.substr(0, 4) + head.substr(8, 8), "RIFFWAVEfmt ") << name;
  }
}

TEST(SoundDecoderTest, ABadHeaderReachesNoDecoder) {
  const std::vector<unsigned char> noise(5000, 0x5a);
  EXPECT_EQ(DecodeSound(noise, 180, "an effect").problem,
            "not a sound the game can play: neither a WAV, a FLAC nor an Ogg Vorbis file");
}

}  // namespace
}  // namespace platform::audio

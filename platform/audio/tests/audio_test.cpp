// The players on a real mixer, recording to a file through SDL's disk driver: bad files and a
// missing device never stop the game, and the music follows play, stop and the pause flag.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/effect_player.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_files.h"

namespace platform::audio {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV file of a sine tone.
void WriteTone(const fs::path& file, double seconds) {
  const std::uint32_t rate = 44100;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::vector<std::int16_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
  }
  const std::uint32_t data_bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + data_bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(data_bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), data_bytes);
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    std::string pattern = (fs::temp_directory_path() / "starzap-audio-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir_ / "output.raw").c_str(), 1);
    WriteTone(dir_ / "tone.zunt", 0.5);
    WriteTone(dir_ / "long.zunt", 30);
    std::ofstream(dir_ / "empty.zunt");
    std::ofstream(dir_ / "corrupt.zunt") << "RIFF this is no sound at all";
  }
  ~AudioTest() override { fs::remove_all(dir_); }

  std::string File(const char* name) const { return (dir_ / name).string(); }
  int WarningLines() const {
    const std::string text = warnings_.str();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  fs::path dir_;
  std::ostringstream warnings_;
};

TEST_F(AudioTest, BadEffectFilesPlayNothingAndAreReportedOnce) {
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  EffectPlayer effects(device, files);

  for (const char* name : {"missing.zunt", "empty.zunt", "corrupt.zunt"}) {
    SCOPED_TRACE(name);
    const int before = WarningLines();
    effects.sndPlaySoundA(File(name), events::SND_ASYNC);
    effects.sndPlaySoundA(File(name), events::SND_ASYNC);

    EXPECT_EQ(WarningLines(), before + 1);
    EXPECT_NE(warnings_.str().find(name), std::string::npos);
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
  effects.sndPlaySoundA("", events::SND_ASYNC);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, EffectsOverlapAndAFileMendedOnDiskIsReadAgain) {
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  EffectPlayer effects(device, files);

  effects.sndPlaySoundA(File("corrupt.zunt"), events::SND_ASYNC);
  EXPECT_EQ(Mix_Playing(-1), 0);
  WriteTone(dir_ / "corrupt.zunt", 1);

  effects.sndPlaySoundA(File("corrupt.zunt"), events::SND_ASYNC);
  effects.sndPlaySoundA(File("tone.zunt"), events::SND_ASYNC);
  EXPECT_EQ(Mix_Playing(-1), 2);

  for (int shot = 0; shot < 20; ++shot) effects.sndPlaySoundA(File("tone.zunt"), 1);
  EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1));  // busy channels make way, no failure
}

TEST_F(AudioTest, MusicFollowsPlayStopAndThePauseFlag) {
  AudioDevice device(warnings_);
  const SoundFiles files("");
  MusicPlayer music(device, files);
  // Asked for at once, most likely before the device is open: applied when it opens.
  music.Open(File("long.zunt"), 9999, true);
  ASSERT_TRUE(device.WaitUntilSettled());
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  music.SetPaused(true);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  music.Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  music.Play();  // while paused: waits for the pause to end
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  music.SetPaused(false);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_TRUE(warnings_.str().empty()) << warnings_.str();
}

TEST_F(AudioTest, APlayerWithoutAFileLeavesTheMusicAlone) {
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  MusicPlayer music(device, files);
  MusicPlayer silent(device, files);
  music.Open(File("long.zunt"), 9999, true);

  silent.SetPaused(true);
  silent.Stop();
  silent.Play();

  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(AudioTest, BadMusicFilesAreReportedOnceAndTheNextGoodOnePlays) {
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  MusicPlayer music(device, files);

  for (const char* name : {"missing.zunt", "empty.zunt", "corrupt.zunt"}) {
    SCOPED_TRACE(name);
    const int before = WarningLines();
    music.Open(File(name), 9999, true);
    music.Stop();
    music.Play();
    music.SetPaused(true);
    music.SetPaused(false);
    music.Open(File(name), 9999, true);

    EXPECT_EQ(WarningLines(), before + 1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
  }
  music.Open(File("long.zunt"), 9999, true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioTest, WithNoDeviceEverythingIsSilentAndSaidOnce) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioDevice device(warnings_);
  const SoundFiles files("");
  MusicPlayer music(device, files);
  EffectPlayer effects(device, files);

  EXPECT_FALSE(device.WaitUntilSettled());
  music.Open(File("long.zunt"), 9999, true);
  music.SetPaused(true);
  music.Stop();
  music.Play();
  effects.sndPlaySoundA(File("tone.zunt"), events::SND_ASYNC);
  effects.sndPlaySoundA(File("missing.zunt"), events::SND_ASYNC);

  EXPECT_EQ(WarningLines(), 1);
  EXPECT_NE(warnings_.str().find("no audio device"), std::string::npos) << warnings_.str();
}

}  // namespace
}  // namespace platform::audio

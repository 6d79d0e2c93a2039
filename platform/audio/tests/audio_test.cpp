// The players on a real mixer, recording to a file through SDL's disk driver: bad files and a
// missing device never stop the game, and the music follows play, stop and the pause flag.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/effect_player.h"
#include "platform/audio/music_player.h"
#include "platform/audio/sound_file_access.h"

namespace platform::audio {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV file of a sine tone.
void WriteTone(const fs::path& file, double seconds, std::uint32_t rate = 44100) {
  // Half a second at 44100 gives 22050 frames, which is 44100 data bytes at two bytes each.
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::vector<std::int16_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
  }
  const std::uint32_t data_bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  // Writes the number's bytes as they lie in memory, which is the order WAV wants on a
  // little-endian machine.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
  // samples.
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

// Gives each test a fresh folder of sound files and points SDL at its disk driver. The environment
// must be set before a test builds its AudioDevice, which is why it happens in the constructor. A
// test's own device and players are destroyed before the fixture, so the folder and the warnings
// stream outlast them.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // mkdtemp writes the chosen name over the X's, so it needs a string it can change.
    std::string pattern = (fs::temp_directory_path() / "starzap-audio-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir_ / "output.raw").c_str(), 1);
    WriteTone(dir_ / "tone.zunt", 0.5);
    WriteTone(dir_ / "long.zunt", 30);
    std::ofstream(dir_ / "empty.zunt");
    // Begins like a WAV but has no WAVE mark after the size, so it gets past reading and fails as
    // a sound.
    std::ofstream(dir_ / "corrupt.zunt") << "RIFF this is no sound at all";
  }
  ~AudioTest() override { fs::remove_all(dir_); }

  std::string File(const char* name) const { return (dir_ / name).string(); }
  // Counts line ends, so a warning counts once its line is finished.
  int WarningLines() const {
    const std::string text = warnings_.str();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  fs::path dir_;
  std::ostringstream warnings_;
};

// A bad file of every kind, as effect and as music: one line naming the file and what is
// wrong, nothing plays, and the sound thread is free for the next file.
TEST_F(AudioTest, BadFilesPlayNothingAndAreReportedOnceByName) {
  std::ofstream(dir_ / "noise.zunt", std::ios::binary) << std::string(5000, '\x5a');
  ASSERT_EQ(::mkfifo((dir_ / "pipe.zunt").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder.zunt");
  // A link to itself: opening it fails with the system's own error text, which the table below
  // expects.
  fs::create_symlink("loop.zunt", dir_ / "loop.zunt");
  std::ofstream(dir_ / "huge.zunt");
  // Grows the empty file to 100 MB without writing its content, well over the 32 MB limit.
  fs::resize_file(dir_ / "huge.zunt", std::uintmax_t{100} << 20);
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  // With no installed folder, Find returns each path just as given.
  const SoundFiles files("");
  EffectPlayer effects(device, files);
  MusicPlayer music(device, files);

  const struct {
    const char* name;
    const char* problem;
  } cases[] = {
      {"missing.zunt", "(no such file)"},
      {"empty.zunt", "(the file is empty)"},
      {"corrupt.zunt", "(not a sound the game can play: "},
      {"noise.zunt", "(not a sound the game can play: "},
      {"pipe.zunt", "(a named pipe, not a sound file)"},
      {"folder.zunt", "(a folder, not a sound file)"},
      {"loop.zunt", "(Too many levels of symbolic links)"},
      {"huge.zunt", "(100 MB, more than the 32 MB a sound file may have)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool as_music : {false, true}) {
      SCOPED_TRACE(as_music ? "as music" : "as effect");
      warnings_.str("");
      // The second request for the same bad file must add no second line, whichever player makes
      // it.
      for (int twice = 0; twice < 2; ++twice) {
        if (as_music) {
          music.Open(File(c.name), 9999);
        } else {
          effects.sndPlaySoundA(File(c.name), events::SND_ASYNC);
        }
        // Loading happens on the sound thread, so the warnings and the mixer are looked at only
        // after it has finished.
        device.WaitUntilIdle();
      }
      EXPECT_EQ(WarningLines(), 1) << warnings_.str();
      EXPECT_NE(warnings_.str().find("cannot play " + File(c.name) + " " + c.problem),
                std::string::npos)
          << warnings_.str();
      // Channel -1 asks for the number of all channels playing; music is not among them and is
      // asked for separately.
      EXPECT_EQ(Mix_Playing(-1), 0);
      EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
  }
  effects.sndPlaySoundA("", events::SND_ASYNC);
  device.WaitUntilIdle();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, ALongSoundIsMusicButNoEffect) {
  // 200 seconds lies between the 180 an effect may last and the 300 music may last. The low rate
  // keeps the file at about 3.2 MB, so its length decides and not its size.
  WriteTone(dir_ / "200s.zunt", 200, 8000);
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  EffectPlayer effects(device, files);
  MusicPlayer music(device, files);

  effects.Prepare(File("200s.zunt"));
  music.Open(File("200s.zunt"), 1);
  device.WaitUntilIdle();
  effects.sndPlaySoundA(File("200s.zunt"), events::SND_ASYNC);

  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // The whole text is compared, so this also shows that the music raised no warning and that
  // playing the refused effect after Prepare did not repeat it.
  EXPECT_EQ(warnings_.str(), "starzap: cannot play " + File("200s.zunt") +
                                 " (longer than the 180 seconds an effect may last); "
                                 "going on without it\n");
}

TEST_F(AudioTest, APreparedEffectPlaysAtItsFirstCall) {
  AudioDevice device(warnings_);
  const SoundFiles files("");
  EffectPlayer effects(device, files);
  effects.Prepare(File("tone.zunt"));  // most likely before the device is open
  ASSERT_TRUE(device.WaitUntilSettled());
  device.WaitUntilIdle();

  effects.sndPlaySoundA(File("tone.zunt"), events::SND_ASYNC);
  // Nothing waits for the sound thread between the call and this check, so the effect has to start
  // from what Prepare loaded.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioTest, EffectsOverlapAndAFileMendedOnDiskIsReadAgain) {
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  EffectPlayer effects(device, files);
  effects.Prepare(File("tone.zunt"));
  effects.sndPlaySoundA(File("corrupt.zunt"), events::SND_ASYNC);
  device.WaitUntilIdle();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Same path, new content: the size changes as well, so the file's stamp differs from that of the
  // corrupt one.
  WriteTone(dir_ / "corrupt.zunt", 1);

  // The shot after the mending has it looked at again; the one after that hears it.
  effects.sndPlaySoundA(File("corrupt.zunt"), events::SND_ASYNC);
  device.WaitUntilIdle();
  effects.sndPlaySoundA(File("corrupt.zunt"), events::SND_ASYNC);
  effects.sndPlaySoundA(File("tone.zunt"), events::SND_ASYNC);
  // The mended sound and the tone are heard together, each on its own channel.
  EXPECT_EQ(Mix_Playing(-1), 2);

  for (int shot = 0; shot < 20; ++shot) effects.sndPlaySoundA(File("tone.zunt"), 1);
  // Mix_AllocateChannels(-1) changes nothing and returns the present number of channels, so the
  // test holds for whatever number the device set up.
  EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1));  // busy channels make way, no failure
}

TEST_F(AudioTest, MusicFollowsPlayStopAndThePauseFlag) {
  AudioDevice device(warnings_);
  const SoundFiles files("");
  MusicPlayer music(device, files);
  // Asked for at once, most likely before the device is open: applied when it opens.
  music.Open(File("long.zunt"), 9999);
  ASSERT_TRUE(device.WaitUntilSettled());
  device.WaitUntilIdle();
  // No Play was called: Open alone starts the music once it is loaded.
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  music.SetPaused(true);
  // SDL_mixer counts paused music as playing too, so the pause has to be asked for by its own
  // call.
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

// Two players share the mixer's one music stream. The one without a file is told to pause, stop
// and play, and none of it may reach the music of the other.
TEST_F(AudioTest, APlayerWithoutAFileLeavesTheMusicAlone) {
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  MusicPlayer music(device, files);
  MusicPlayer silent(device, files);
  music.Open(File("long.zunt"), 9999);
  device.WaitUntilIdle();

  silent.SetPaused(true);
  silent.Stop();
  silent.Play();

  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(AudioTest, CallsBeforeTheMusicIsReadAreAppliedWhenItIs) {
  AudioDevice device(warnings_);
  ASSERT_TRUE(device.WaitUntilSettled());
  const SoundFiles files("");
  MusicPlayer music(device, files);
  // A named pipe with no writer: a plain open of it would wait for good.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.zunt").c_str(), 0600), 0);
  // All three calls come before any music is ready: the pause has to be remembered, and of the two
  // Open calls the later one counts.
  music.SetPaused(true);
  music.Open(File("pipe.zunt"), 9999);
  music.Open(File("long.zunt"), 9999);
  // Returns only if opening the pipe did not hold up the sound thread; otherwise the second file
  // would never get its turn.
  device.WaitUntilIdle();
  EXPECT_EQ(Mix_PlayingMusic(), 0);  // held back by the pause
  music.SetPaused(false);
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  music.Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  music.Play();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioTest, WithNoDeviceEverythingIsSilentAndSaidOnce) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The driver name set just above replaces the fixture's disk driver, so this device cannot open.
  AudioDevice device(warnings_);
  const SoundFiles files("");
  MusicPlayer music(device, files);
  EffectPlayer effects(device, files);

  EXPECT_FALSE(device.WaitUntilSettled());
  music.Open(File("long.zunt"), 9999);
  music.SetPaused(true);
  music.Stop();
  music.Play();
  effects.sndPlaySoundA(File("tone.zunt"), events::SND_ASYNC);
  effects.sndPlaySoundA(File("missing.zunt"), events::SND_ASYNC);
  device.WaitUntilIdle();

  // One line for the missing device is all: the file that does not exist gets no warning of its
  // own, as there is nothing to play it on.
  EXPECT_EQ(WarningLines(), 1);
  EXPECT_NE(warnings_.str().find("no audio device"), std::string::npos) << warnings_.str();
}

}  // namespace
}  // namespace platform::audio

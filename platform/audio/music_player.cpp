// The music player on SDL_mixer's music stream.
#include "platform/audio/music_player.h"

#include "platform/audio/sound_decoder.h"

namespace platform::audio {

// Plays one music file at a time from memory. Open posts a job, Load decodes the file on the sound
// thread, and Apply brings the mixer in line with the wishes noted so far. Play, Stop and
// SetPaused note theirs under the device's lock, so calls made before the file is ready take
// effect when it is. The destructor first waits out its own jobs, which use this object.
MusicPlayer::~MusicPlayer() {
  auto lock = device_.Lock();
  device_.Forget(this, lock);
  loaded_.reset();  // halts it if it is playing
}

template <typename Change>
void MusicPlayer::Update(Change change) {
  const auto lock = device_.Lock();
  change();
  // Only a job run with the device open sets loaded_, so the mixer may be called here.
  if (loaded_) Apply();
}

void MusicPlayer::Open(const std::string& file, int play_count) {
  const auto lock = device_.Lock();
  loaded_.reset();
  play_count_ = play_count;
  start_pending_ = true;
  halt_pending_ = false;
  // If a second Open comes while file 1 decodes, its job finds opened_ at 2 and drops the result.
  const int opened = ++opened_;
  if (!file.empty()) device_.Post(this, [this, file, opened] { Load(file, opened); });
}

void MusicPlayer::Play() {
  Update([&] { start_pending_ = true; });
}

void MusicPlayer::Stop() {
  Update([&] {
    start_pending_ = false;
    halt_pending_ = true;
  });
}

void MusicPlayer::SetPaused(bool paused) {
  Update([&] { paused_ = paused; });
}

void MusicPlayer::Apply() {
  const MixerLibrary& mixer = Mixer();
  // Halting comes first, so a Stop and then a Play before loading still end in a start.
  if (halt_pending_) mixer.HaltMusic();
  halt_pending_ = false;
  // While paused, a start stays pending until the pause ends.
  if (start_pending_ && !paused_) {
    // SDL_mixer 2.6 plays the music `loops` times in all (0 and 1 both play it once).
    if (!mixer.PlayingMusic() && mixer.PlayMusic(loaded_->music.get(), play_count_) != 0) {
      device_.WarnOnce("play", std::string("cannot play the music (") + SDL_GetError() + ")");
    }
    start_pending_ = false;
  }
  if (paused_) {
    mixer.PauseMusic();
  } else {
    mixer.ResumeMusic();
  }
}

void MusicPlayer::Load(const std::string& file, int opened) {
  const std::filesystem::path path = files_.Find(file);
  auto loaded = std::make_unique<Loaded>();
  SoundFileContents contents = ReadSoundFile(path);
  std::string problem = contents.problem;
  if (problem.empty()) {
    DecodedSound sound = DecodeSound(contents.bytes, kMaxMusicSeconds, "the music");
    contents.bytes = {};
    problem = sound.problem;
    // SDL reads this memory in place, so it must live as long as the music.
    loaded->bytes = std::move(sound.wav);
  }
  if (problem.empty()) {
    SDL_RWops* source =
        SDL_RWFromConstMem(loaded->bytes.data(), static_cast<int>(loaded->bytes.size()));
    loaded->music.reset(Mixer().LoadMUS_RW(source, 1));
    if (!loaded->music) problem = std::string("not a sound the game can play: ") + SDL_GetError();
  }
  if (!problem.empty()) {
    device_.WarnOnce(path.string() + " as music",
                     "cannot play " + path.string() + " (" + problem + "); going on without music");
    return;
  }
  const auto lock = device_.Lock();
  if (opened != opened_) return;  // another file was asked for meanwhile
  loaded_ = std::move(loaded);
  Apply();
}

}  // namespace platform::audio

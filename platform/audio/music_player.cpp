// The music player on SDL_mixer's music stream.
#include "platform/audio/music_player.h"

namespace platform::audio {

MusicPlayer::MusicPlayer(AudioDevice& device, const SoundFiles& files)
    : device_(device), files_(files) {
  const auto lock = device_.Lock();
  device_.Subscribe(this);
}

MusicPlayer::~MusicPlayer() {
  const auto lock = device_.Lock();
  device_.Unsubscribe(this);
  music_.reset();  // halts it if it is playing
}

template <typename Change>
void MusicPlayer::Update(Change change) {
  const auto lock = device_.Lock();
  change();
  if (device_.IsOpen()) Apply();
}

void MusicPlayer::Open(const std::string& file, int play_count, bool auto_start) {
  Update([&] {
    file_ = file;
    play_count_ = play_count;
    load_pending_ = true;
    start_pending_ = auto_start;
  });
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
  if (load_pending_) Load();
  if (!music_) {
    start_pending_ = halt_pending_ = false;
    return;
  }
  const MixerLibrary& mixer = Mixer();
  if (halt_pending_) mixer.HaltMusic();
  halt_pending_ = false;
  if (start_pending_ && !paused_) {
    // SDL_mixer 2.6 plays the music `loops` times in all (0 and 1 both play it once).
    if (!mixer.PlayingMusic() && mixer.PlayMusic(music_.get(), play_count_) != 0) {
      device_.WarnOnce(file_ + ":play", "cannot play " + file_ + " (" + SDL_GetError() + ")");
    }
    start_pending_ = false;
  }
  if (paused_) {
    mixer.PauseMusic();
  } else {
    mixer.ResumeMusic();
  }
}

void MusicPlayer::Load() {
  load_pending_ = false;
  music_.reset();
  if (file_.empty()) return;
  const std::filesystem::path path = files_.Find(file_);
  music_.reset(Mixer().LoadMUS(path.c_str()));
  if (!music_) {
    device_.WarnOnce(path.string(), "cannot play " + path.string() + " (" + SDL_GetError() +
                                        "); going on without music");
  }
}

}  // namespace platform::audio

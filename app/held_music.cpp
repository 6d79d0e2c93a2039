// Holding the music's calls through start-up.
#include "app/held_music.h"

namespace app {

void HeldMusic::Open(const std::string& file, int play_count) {
  if (!held_) return engine_.Open(file, play_count);
  opened_.emplace(file, play_count);
  playing_ = true;  // a player starts as soon as it is given a file
}

void HeldMusic::Play() {
  if (!held_) return engine_.Play();
  playing_ = true;
}

void HeldMusic::Stop() {
  if (!held_) return engine_.Stop();
  playing_ = false;
}

void HeldMusic::SetPaused(bool paused) {
  if (!held_) return engine_.SetPaused(paused);
  paused_ = paused;
}

void HeldMusic::Release() {
  if (!held_) return;
  held_ = false;
  if (paused_) engine_.SetPaused(true);
  if (!opened_) return;
  // The engine decodes on a thread of its own: a Stop right behind the Open comes long before
  // the music could start.
  engine_.Open(opened_->first, opened_->second);
  if (!playing_) engine_.Stop();
}

}  // namespace app

// The words for the ways a run can end.
#include "events/run_ending.h"

namespace events {

void RunEnding::BoxOpened(const std::string& prompt, const std::string& title) {
  // The message's first line only: a line under it tells the player's records, which differ
  // between a live game and its replay.
  prompt_ = prompt.substr(0, prompt.find('\n'));
  title_ = title;
  boxed_ = true;
}

std::string RunEnding::Text() const {
  if (ran_out_) return "the journal ended with the game still running";
  if (stopped_) return "the replay was stopped before its end";
  if (closed_) return "the desktop closed the window";
  if (boxed_) return "unloaded after the box \"" + title_ + "\": " + prompt_;
  return "unloaded";
}

}  // namespace events

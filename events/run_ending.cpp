// The words for the ways a run can end.
#include "events/run_ending.h"

#include <algorithm>

namespace events {

void RunEnding::BoxOpened(const std::string& prompt, const std::string& title) {
  prompt_ = prompt;
  std::replace(prompt_.begin(), prompt_.end(), '\n', ' ');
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

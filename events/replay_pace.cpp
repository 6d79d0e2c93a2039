// The replay's pace: real time since the last anchor, times the speed, unless paused.
#include "events/replay_pace.h"

#include <algorithm>
#include <iterator>

namespace events {

void ReplayPace::Anchor(std::int64_t journal_ms, std::int64_t now_ms) {
  anchored_ = true;
  journal_origin_ = journal_ms;
  real_origin_ = now_ms;
}

std::int64_t ReplayPace::JournalAt(std::int64_t now_ms) const {
  if (paused_) return journal_origin_;
  return journal_origin_ + (now_ms - real_origin_) * speed_;
}

std::optional<std::int64_t> ReplayPace::WaitFor(std::int64_t journal_ms,
                                                std::int64_t now_ms) const {
  const std::int64_t ahead = journal_ms - JournalAt(now_ms);
  if (ahead <= 0) return 0;
  if (paused_) return std::nullopt;
  // Rounded up: the line is never acted on before its time.
  return (ahead + speed_ - 1) / speed_;
}

void ReplayPace::Reanchor(std::int64_t now_ms) {
  journal_origin_ = JournalAt(now_ms);
  real_origin_ = now_ms;
}

void ReplayPace::SetSpeed(int speed, std::int64_t now_ms) {
  if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds)) return;
  Reanchor(now_ms);
  speed_ = speed;
}

void ReplayPace::TogglePause(std::int64_t now_ms) {
  Reanchor(now_ms);
  paused_ = !paused_;
}

}  // namespace events

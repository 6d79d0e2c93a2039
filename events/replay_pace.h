// How a replay shown to a viewer maps real time onto its journal's time: at 1, 2, 4 or 8 times
// the recorded pace, or held still while paused. Only the waiting changes; the journal's own
// times, and so everything the game does, stay as recorded.
#pragma once

#include <cstdint>
#include <optional>

namespace events {

class ReplayPace {
 public:
  static constexpr int kSpeeds[] = {1, 2, 4, 8};

  // The journal's time journal_ms falls at real time now_ms; the first call anchors the pace.
  void Anchor(std::int64_t journal_ms, std::int64_t now_ms);
  bool Anchored() const { return anchored_; }
  // How long until journal_ms is due, in real milliseconds (0 once it is); none while paused.
  std::optional<std::int64_t> WaitFor(std::int64_t journal_ms, std::int64_t now_ms) const;

  // A speed not in kSpeeds is ignored. The journal's time reached so far is kept.
  void SetSpeed(int speed, std::int64_t now_ms);
  void TogglePause(std::int64_t now_ms);
  int Speed() const { return speed_; }
  bool Paused() const { return paused_; }

 private:
  // The journal's time reached at real time now_ms.
  std::int64_t JournalAt(std::int64_t now_ms) const;
  // From here on the pace counts again from the journal's time reached by now_ms.
  void Reanchor(std::int64_t now_ms);

  bool anchored_ = false;
  std::int64_t journal_origin_ = 0;  // the journal's time at real_origin_
  std::int64_t real_origin_ = 0;
  int speed_ = 1;
  bool paused_ = false;
};

}  // namespace events

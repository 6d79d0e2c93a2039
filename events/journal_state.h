// How things stand between deliveries, as the journal says it: the scale, the window's size, the
// held keys, the pointer, and the boxes answered. The recorder writes a line wherever the
// desktop differs from it; a replay takes the journal's lines into it. One of each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "events/journal.h"
#include "events/platform.h"

namespace events {

class JournalState {
 public:
  // Takes in a line that says how things stand (IsState); true if it changed anything.
  bool Take(const JournalEntry& entry);

  // As GetAsyncKeyState answers: nonzero while the key reads as held.
  std::int16_t KeyState(int virtual_key) const;
  POINT Pointer() const { return pointer_.value_or(POINT{}); }

  // True the first time the box is answered.
  bool Answer(int box) { return answered_.insert(box).second; }
  bool Answered(int box) const { return answered_.count(box) != 0; }
  std::size_t AnsweredCount() const { return answered_.size(); }

 private:
  std::int32_t milli_dpi_ = 0;  // none yet
  std::optional<std::pair<std::int32_t, std::int32_t>> size_;
  std::array<bool, 256> held_{};
  std::optional<POINT> pointer_;
  std::set<int> answered_;
};

}  // namespace events

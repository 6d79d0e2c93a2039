// Input gathered while the program was busy, folded as the window system folds it (a held key
// gives at most one pending KeyDown, mouse moves merge into one), then delivered in order.
#pragma once

#include <deque>

#include "events/journal.h"

namespace events {

class Program;

class InputQueue {
 public:
  // A key the system repeats is dropped while one of it is pending; a move or a resize takes
  // the place of the one pending.
  void Add(const JournalEntry& input, bool repeat = false);
  bool Empty() const { return pending_.empty(); }
  // Delivers what is pending, oldest first, until the queue is empty or the program ended.
  void DeliverTo(Program& program);

 private:
  std::deque<JournalEntry> pending_;
};

}  // namespace events

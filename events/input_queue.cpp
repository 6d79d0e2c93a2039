// Folding and in-order delivery of pending input.
#include "events/input_queue.h"

#include <algorithm>

#include "events/program.h"

namespace events {

// Holds input until the program can take it: Add folds each entry into what is pending, DeliverTo
// hands the rest to Program::Deliver one by one.
void InputQueue::Add(const JournalEntry& input, bool repeat) {
  switch (input.kind) {
    case JournalKind::Key:
      if (repeat && std::any_of(pending_.begin(), pending_.end(), [&](const JournalEntry& i) {
            return i.kind == JournalKind::Key && i.key == input.key;
          })) {
        return;
      }
      break;
    case JournalKind::Move:
    case JournalKind::Resize:
      // The newer entry joins at the back, not in the old one's place: move, press, move leaves
      // press, move.
      std::erase_if(pending_, [&](const JournalEntry& i) { return i.kind == input.kind; });
      break;
    default:
      break;
  }
  pending_.push_back(input);
}

void InputQueue::DeliverTo(Program& program) {
  while (!pending_.empty() && !program.Ended()) {
    // Copied and removed first, so input added during the delivery cannot fold into this entry.
    const JournalEntry input = pending_.front();
    pending_.pop_front();
    program.Deliver(input);
  }
  if (program.Ended()) pending_.clear();
}

}  // namespace events

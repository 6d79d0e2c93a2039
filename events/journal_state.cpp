// Taking the journal's lines that say how things stand.
#include "events/journal_state.h"

namespace events {

// Compares each line with the state kept so far and takes it in only if it differs. The recorder
// writes an entry on true and none on false, and KeyState reads the keys back.
bool JournalState::Take(const JournalEntry& entry) {
  switch (entry.kind) {
    case JournalKind::Dpi:
      if (entry.milli_dpi == milli_dpi_) return false;
      milli_dpi_ = entry.milli_dpi;
      // The size in pixels at the old scale says nothing at the new one.
      size_.reset();
      return true;
    case JournalKind::Size: {
      const std::pair size{entry.width, entry.height};
      if (size == size_) return false;
      size_ = size;
      return true;
    }
    case JournalKind::Held:
    case JournalKind::Up: {
      // Keys outside 0 to 255 change nothing.
      if (entry.key < 0 || entry.key >= static_cast<std::int32_t>(held_.size())) return false;
      bool& held = held_[static_cast<std::size_t>(entry.key)];
      if (held == (entry.kind == JournalKind::Held)) return false;
      // The two differ here, so the flip gives what the line says: Held on a key that is up makes
      // it true.
      held = !held;
      return true;
    }
    case JournalKind::Pointer:
      if (pointer_ && pointer_->x == entry.pointer_x && pointer_->y == entry.pointer_y) {
        return false;
      }
      pointer_ = POINT{entry.pointer_x, entry.pointer_y};
      return true;
    default:
      return false;
  }
}

std::int16_t JournalState::KeyState(int virtual_key) const {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(held_.size())) return 0;
  // The top bit alone, -32768 as a signed value, so test it for nonzero, not for greater than
  // zero.
  return held_[static_cast<std::size_t>(virtual_key)] ? static_cast<std::int16_t>(0x8000) : 0;
}

}  // namespace events

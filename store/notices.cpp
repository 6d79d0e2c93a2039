// Once-only notices.
#include "store/notices.h"

#include <utility>

namespace store {

// Once and Say both hold the mutex while calling Write, which takes no lock itself. Write raises
// the flag after queueing, so TakeUnshown can skip the lock when nothing has been said.
void Notices::Once(const std::string& key, const std::string& text) {
  const std::lock_guard lock(mutex_);
  if (said_.insert(key).second) Write(text);
}

void Notices::Say(const std::string& text) {
  const std::lock_guard lock(mutex_);
  Write(text);
}

std::vector<std::string> Notices::TakeUnshown() {
  if (!any_unshown_) return {};
  const std::lock_guard lock(mutex_);
  // Cleared under the lock, so a text queued meanwhile raises it again.
  any_unshown_ = false;
  return std::exchange(unshown_, {});
}

void Notices::Write(const std::string& text) {
  err_ << "starzap: " << text << std::endl;
  unshown_.push_back(text);
  any_unshown_ = true;
}

}  // namespace store

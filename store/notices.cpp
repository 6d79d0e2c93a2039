// Once-only notices.
#include "store/notices.h"

namespace store {

void Notices::Once(const std::string& key, const std::string& text) {
  const std::lock_guard lock(mutex_);
  if (!said_.insert(key).second) return;
  err_ << "starzap: " << text << std::endl;
}

void Notices::Say(const std::string& text) {
  const std::lock_guard lock(mutex_);
  err_ << "starzap: " << text << std::endl;
}

}  // namespace store

// Lines for the player on standard error, each said at most once per run, from any thread.
#pragma once

#include <mutex>
#include <ostream>
#include <set>
#include <string>

namespace store {

class Notices {
 public:
  explicit Notices(std::ostream& err) : err_(err) {}
  // Writes "starzap: TEXT" unless a line of this key was written already.
  void Once(const std::string& key, const std::string& text);
  // Writes "starzap: TEXT": for events that cannot recur, such as a file set aside.
  void Say(const std::string& text);

 private:
  std::ostream& err_;
  std::mutex mutex_;
  std::set<std::string> said_;
};

}  // namespace store

// Lines for the player on standard error, each said at most once per run, from any thread;
// kept too for the window to show, where a player who started the game from a menu sees them.
#pragma once

#include <atomic>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace store {

class Notices {
 public:
  explicit Notices(std::ostream& err) : err_(err) {}
  // Writes "starzap: TEXT" unless a line of this key was written already.
  void Once(const std::string& key, const std::string& text);
  // Writes "starzap: TEXT": for events that cannot recur, such as a file set aside.
  void Say(const std::string& text);
  // The texts said since the last call, oldest first: each is handed over once. Cheap when
  // there are none, as the event loop asks on every pass.
  std::vector<std::string> TakeUnshown();

 private:
  void Write(const std::string& text);

  std::ostream& err_;
  std::mutex mutex_;
  std::set<std::string> said_;
  std::vector<std::string> unshown_;
  std::atomic<bool> any_unshown_{false};
};

}  // namespace store

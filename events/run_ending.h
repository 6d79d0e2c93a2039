// How a run ended, in words: the last message box it showed, whether the desktop closed the
// window, or whether a replay ran out of journal first. Told by the recorder and the replay.
#pragma once

#include <string>

namespace events {

class RunEnding {
 public:
  void BoxOpened(const std::string& prompt, const std::string& title);
  void ClosedByDesktop() { closed_ = true; }
  void JournalRanOut() { ran_out_ = true; }
  // The viewer ended a replay in the window before its journal did (Escape, the close button).
  void StoppedByViewer() { stopped_ = true; }
  // One line, for a program that has ended (or a replay that stopped).
  std::string Text() const;

 private:
  std::string prompt_, title_;
  bool boxed_ = false;
  bool closed_ = false;
  bool ran_out_ = false;
  bool stopped_ = false;
};

}  // namespace events

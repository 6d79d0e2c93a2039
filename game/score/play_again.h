// Whether the player asked for another game: the game-over box closed with its OK (Enter,
// Space, a click, a pad), not Escape. It stands between the program and its message boxes.
#pragma once

#include <optional>
#include <string>

#include "events/platform.h"

namespace game {

class GameOverAnswer : public events::Dialogs {
 public:
  explicit GameOverAnswer(events::Dialogs& dialogs) : dialogs_(dialogs) {}

  int Open(const std::string& prompt, const std::string& title) override;
  bool IsOpen(int box) const override { return dialogs_.IsOpen(box); }
  bool Escaped(int box) const override { return dialogs_.Escaped(box); }

  // The last box opened was the game-over box and it was closed with OK. A box that is still
  // open (the window closed under it) or a run-time error's report after it asks for nothing.
  bool PlayAgain() const;

 private:
  events::Dialogs& dialogs_;
  std::optional<int> game_over_box_;
};

}  // namespace game

// The game-over box told apart from other boxes by its title, and its answer.
#include "game/score/play_again.h"

#include "game/score/game_over.h"

namespace game {

int GameOverAnswer::Open(const std::string& prompt, const std::string& title) {
  const int box = dialogs_.Open(prompt, title);
  game_over_box_ = title == kGameOverTitle ? std::optional(box) : std::nullopt;
  return box;
}

bool GameOverAnswer::PlayAgain() const {
  return game_over_box_ && !dialogs_.IsOpen(*game_over_box_) && !dialogs_.Escaped(*game_over_box_);
}

}  // namespace game

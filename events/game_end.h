// Told when a game ends, as its game-over box is about to open: the player's records take the
// game in and may add lines under the box's message.
#pragma once

#include <string>

#include "scene/form.h"

namespace events {

class GameEnd {
 public:
  virtual ~GameEnd() = default;
  // The lines to add under the game-over message, one "\n" between two; empty for none.
  virtual std::string GameOver(const scene::Form& form) = 0;
};

}  // namespace events

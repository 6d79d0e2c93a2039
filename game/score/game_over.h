// The end of a game: the final message, its box, and the game-over timer.
#pragma once

#include <string>

#include "events/program.h"

namespace game {

// The game-over box's title, as it always was.
inline constexpr const char* kGameOverTitle = "Game Ovar!";

// The final message, from the score and rank captions as they stand now.
std::string GameOverMessage(const scene::Form& form);
// Shows the final message, waits for the player to close it, then unloads the window.
[[noreturn]] void ShowGameOver(events::Program& program);
// The enemy got through one interval ago: the game ends.
void Timer11_Timer(events::Program& program);

}  // namespace game

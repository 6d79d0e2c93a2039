// The final message box shared by both ways of losing, and the game-over timer's handler.
#include "game/score/game_over.h"

namespace game {

std::string GameOverMessage(const scene::Form& form) {
  return "Game Over! Your Score is " + form.Label1.Caption() + "! " + form.Label5.Caption() + "!";
}

void ShowGameOver(events::Program& program) {
  // Both ways of losing come here: the one place a game is taken into the player's records.
  std::string message = GameOverMessage(program.form);
  if (program.game_end) {
    if (const std::string line = program.game_end->GameOver(program.form); !line.empty()) {
      message += "\n" + line;
    }
  }
  program.MsgBox(message, kGameOverTitle);
  program.Unload();
}

void Timer11_Timer(events::Program& program) {
  // Off before the box opens: other ticks go on under the box, and this one must not come again.
  program.form.Timer11.SetEnabled(false);
  ShowGameOver(program);
}

}  // namespace game

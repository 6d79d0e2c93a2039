// The rank ladder over the score, and the game lost to a falling score.
#include "game/score/rank.h"

#include "game/score/game_over.h"
#include "scene/conversions.h"

namespace game {
namespace {

double Score(const scene::Form& form) {
  return scene::TextToDouble(form.Label1.Caption());
}

}  // namespace

void Label1_Change(events::Program& program) {
  scene::Form& form = program.form;
  // Every row is tried, each on a fresh reading of the score; there is no early exit.
  for (const RankRow& row : kLadder) {
    const double score = Score(form);
    if (row.lower < score && score < row.upper) form.Label5.SetCaption(row.rank);
  }
  if (Score(form) < kLosingBelow) {
    form.Label5.SetCaption(kLosingRank);
    ShowGameOver(program);
  }
}

}  // namespace game

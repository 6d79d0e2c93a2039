// The rank ladder over the score, and the game lost to a falling score.
#include "game/score/rank.h"

#include <array>

#include "game/score/game_over.h"
#include "scene/conversions.h"

namespace game {
namespace {

// An open score range (both bounds strict) and the rank it sets.
struct RankRow {
  double lower, upper;
  const char* rank;
};

// The gaps are the game's own: 600 to 700 and 800 to 900 keep whatever rank was last set,
// and so do the round hundreds themselves.
constexpr std::array<RankRow, 9> kLadder{{
    {50, 100, "Newbie"},
    {100, 200, "Rookie"},
    {200, 300, "Not so Newbie anymore..."},
    {300, 400, "Sub Pro"},
    {400, 500, "Pro! your the man!"},
    {500, 600, "1337!!11~ Your Unbeatable!"},
    {700, 800, "OMFG j00r teh 1337 K0rV1Nx!"},
    {900, 1000, "dood u play this WAY too much!"},
    {1000, 1100, "DOOD THIS IS MAD! TAKE A SCREENSHOT!"},
}};

constexpr double kLosingBelow = -25;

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
    form.Label5.SetCaption("pff, get lost n00b...");
    ShowGameOver(program);
  }
}

}  // namespace game

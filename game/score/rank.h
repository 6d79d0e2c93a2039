// The rank ladder: the rank label follows every change of the score caption.
#pragma once

#include <array>

#include "events/program.h"

namespace game {

// An open score range (both bounds strict) and the rank it sets.
struct RankRow {
  double lower, upper;
  const char* rank;
};

// The gaps are the game's own: 600 to 700 and 800 to 900 keep whatever rank was last set,
// and so do the round hundreds themselves.
inline constexpr std::array<RankRow, 9> kLadder{{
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

// Below this score the game is lost, with this rank.
inline constexpr double kLosingBelow = -25;
inline constexpr const char* kLosingRank = "pff, get lost n00b...";

// Sets the rank from the score's range; below -25 the game is over.
void Label1_Change(events::Program& program);

}  // namespace game

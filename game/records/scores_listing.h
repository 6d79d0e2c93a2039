// The best games as `starzap --scores` prints them, one a line.
#pragma once

#include <string>
#include <vector>

#include "store/scores_format.h"

namespace game {

std::string ScoresListing(const std::vector<store::ScoreEntry>& table);

}  // namespace game

// The best games as `starzap --scores` prints them: a header line, then one game a line.
#pragma once

#include <string>
#include <vector>

#include "store/scores_format.h"

namespace game {

// Dates in local time, with their zone's name.
std::string ScoresListing(const std::vector<store::ScoreEntry>& table);

}  // namespace game

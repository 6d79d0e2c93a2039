// The least memory, stack and open files the game needs, checked against the process's limits
// before anything starts: below them a system library (fontconfig, X, SDL's threads) crashes or
// fails with a misleading message instead of saying what ran out.
#pragma once

#include <string>

namespace platform {

// The first limit of this process that is too low for the game, in words, or empty.
std::string ResourceLimitProblem();

}  // namespace platform

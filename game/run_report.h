// The closing lines of a recorded or replayed run: the score, the rank, the shot statistics
// and how the run ended, one a line, so two runs compare with diff.
#pragma once

#include <string>

#include "events/run_ending.h"
#include "scene/form.h"

namespace game {

std::string RunReport(const scene::Form& form, const events::RunEnding& ending);

}  // namespace game

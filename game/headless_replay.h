// Replays a journal with no window and no sound: the whole game on the journal's clock, as
// fast as the machine allows.
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace game {

// Plays a journal that has passed the check; returns the run's report. A fault found on the
// way (the file changed since its check) stops the replay and is told in `fault`.
std::string PlayJournal(std::istream& in, std::string* fault = nullptr);

// Checks the whole file first: a damaged one gets one line on err and exit status 2, and
// nothing runs. Otherwise plays it and writes the run's report to out; status 0.
int ReplayHeadless(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace game

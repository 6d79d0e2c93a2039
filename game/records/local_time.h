// The table's dates, noted in UTC, shown in the player's local time: the zone is the
// environment's (TZ, else the system's), as for any desktop program.
#pragma once

#include <string>

namespace game {

// 2026-12-13T21:40:05Z as 2026-12-13 22:40 in Paris; with_zone adds the zone's name (CET).
// A text that is no such date comes back as it is.
std::string LocalTime(const std::string& when_utc, bool with_zone = false);

}  // namespace game

// UTC dates to local time.
#include "game/records/local_time.h"

#include <cstdio>
#include <ctime>

namespace game {

std::string LocalTime(const std::string& when_utc, bool with_zone) {
  std::tm utc{};
  char z = 0;
  if (std::sscanf(when_utc.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &utc.tm_year, &utc.tm_mon,
                  &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &z) != 7 ||
      z != 'Z') {
    return when_utc;
  }
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  const std::time_t at = ::timegm(&utc);
  // localtime_r need not read TZ again; a test, or a player, may have changed it.
  ::tzset();
  std::tm local{};
  if (at == -1 || !::localtime_r(&at, &local)) return when_utc;
  char text[64];
  std::strftime(text, sizeof text, with_zone ? "%Y-%m-%d %H:%M %Z" : "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace game

// --scores' listing: a header line, one game a line with its field and its date in the local
// time of the zone TZ names; and the dates themselves, across a day, a year and a summer time.
#include "game/records/scores_listing.h"

#include <gtest/gtest.h>

#include "game/records/local_time.h"
#include "game/records/tests/time_zone.h"

namespace game {
namespace {

TEST(LocalTime, ShowsATablesDateInTheZoneTheEnvironmentNames) {
  struct Case {
    const char* zone;
    const char* when;
    bool with_zone;
    const char* shown;
  };
  const Case cases[] = {
      {"UTC0", "2026-12-13T21:40:05Z", false, "2026-12-13 21:40"},
      {"XYZ-2", "2026-12-13T21:40:05Z", false, "2026-12-13 23:40"},
      {"XYZ-2", "2026-12-31T23:30:00Z", true, "2027-01-01 01:30 XYZ"},
      {"XYZ+5", "2026-01-01T03:00:00Z", true, "2025-12-31 22:00 XYZ"},
      // Central Europe, summer time from the last Sunday of March to that of October.
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-07-01T12:00:00Z", true, "2026-07-01 14:00 CEST"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-12-01T12:00:00Z", true, "2026-12-01 13:00 CET"},
      {"XYZ-2", "not a date", true, "not a date"},
  };
  for (const Case& c : cases) {
    const testing::TimeZone zone(c.zone);
    EXPECT_EQ(LocalTime(c.when, c.with_zone), c.shown) << c.zone << " " << c.when;
  }
}

TEST(ScoresListing, AHeaderLineThenEachGameWithItsFieldAndLocalDate) {
  const testing::TimeZone zone("XYZ-2");
  store::ScoreEntry kept{.score = 230,
                         .hits = 25,
                         .misses = 20,
                         .total = 45,
                         .when = "2026-12-13T21:40:05Z",
                         .length_ms = 61300,
                         .field = store::FieldSize{1024, 768},
                         .journal = "20261213-213904-4242.journal",
                         .rank = "Not so Newbie anymore..."};
  store::ScoreEntry unknown{.score = -26,
                            .hits = 0,
                            .misses = 26,
                            .total = 26,
                            .when = "2026-12-12T08:03:41Z",
                            .length_ms = 2500,
                            .field = std::nullopt,
                            .journal = "",
                            .rank = "pff, get lost n00b..."};
  EXPECT_EQ(ScoresListing({kept, unknown}),
            "  #   score  field        ended                   length   hits  misses  total  "
            "kept game                        rank\n"
            " 1.     230  1024x768     2026-12-13 23:40 XYZ      1:01     25      20     45  "
            "20261213-213904-4242.journal     Not so Newbie anymore...\n"
            " 2.     -26  unknown      2026-12-12 10:03 XYZ      0:02      0      26     26  "
            "(not kept)                       pff, get lost n00b...\n");
  EXPECT_EQ(ScoresListing({}), "No games kept yet: the table of best games is empty.\n");
}

}  // namespace
}  // namespace game

// Sound score entries for tests: the shots always agree with the score.
#pragma once

#include <cstdint>
#include <string>

#include "store/scores_format.h"

namespace store::testing {

inline ScoreEntry Entry(std::int64_t score, const std::string& journal = "",
                        const std::string& when = "2026-12-13T21:40:05Z") {
  ScoreEntry e;
  e.score = score;
  e.hits = score > 0 ? (score + 9) / 10 : 0;
  e.misses = 10 * e.hits - score;
  e.total = e.hits + e.misses;
  e.when = when;
  e.length_ms = 61300;
  e.field = FieldSize{1024, 768};
  e.journal = journal;
  e.rank = score < -25 ? "pff, get lost n00b..." : "n00b";
  return e;
}

}  // namespace store::testing

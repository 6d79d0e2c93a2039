// The player's records at the end of a game: the game enters the best-games table, the kept
// games are pruned to the table's and the last ones, and the box gets the best games on the
// game's field with its place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "events/clock.h"
#include "events/game_end.h"
#include "store/score_book.h"

namespace game {

class Records : public events::GameEnd {
 public:
  // clock: the game's, for its length, read from now; now_utc: the date and time to note;
  // journal: this game's kept journal, empty if it is not kept; play_again_hint: a line for
  // the box of a first game ever, empty for none.
  Records(store::ScoreBook& book, const events::Clock& clock, std::function<std::string()> now_utc,
          std::string journal, std::string play_again_hint = "");

  std::string GameOver(const scene::Form& form) override;

 private:
  store::ScoreBook& book_;
  const events::Clock& clock_;
  std::function<std::string()> now_utc_;
  std::string journal_;
  std::string play_again_hint_;
  std::int64_t start_ms_;
  // A second box can open over the first (the enemy getting through under the score's box):
  // the game enters once, and both boxes tell the same place.
  std::optional<std::string> lines_;
};

// The date and time now, as the table notes it: 2026-12-13T21:40:05Z.
std::string NowUtc();

}  // namespace game

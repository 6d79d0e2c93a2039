// Taking an ended game into the best-games table.
#include "game/records/records.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "game/records/best_games.h"
#include "scene/conversions.h"

namespace game {
namespace {

std::int64_t Count(const scene::Label& label) {
  return std::llround(scene::TextToDouble(label.Caption()));
}

// The field as the game ends on it, in the window's pixels.
store::FieldSize Field(const scene::Form& form) {
  const auto pixels = [&](float twips) {
    return std::clamp<int>(static_cast<int>(std::lround(twips / form.TwipsPerPixel())), 1,
                           store::kScoresMaxFieldSide);
  };
  return {pixels(form.Width()), pixels(form.Height())};
}

}  // namespace

Records::Records(store::ScoreBook& book, const events::Clock& clock,
                 std::function<std::string()> now_utc, std::string journal,
                 std::string play_again_hint)
    : book_(book),
      clock_(clock),
      now_utc_(std::move(now_utc)),
      journal_(std::move(journal)),
      play_again_hint_(std::move(play_again_hint)),
      start_ms_(clock.NowMs()) {}

std::string Records::GameOver(const scene::Form& form) {
  if (lines_) return *lines_;
  store::ScoreEntry game;
  game.score = Count(form.Label1);
  game.hits = Count(form.Label17);
  game.misses = Count(form.Label18);
  game.total = Count(form.Label19);
  game.rank = form.Label5.Caption();
  game.when = now_utc_();
  // A game paused for weeks, or a clock that jumps, is noted at the longest a table takes.
  game.length_ms =
      std::clamp<std::int64_t>(clock_.NowMs() - start_ms_, 0, store::kScoresMaxLengthMs);
  game.field = Field(form);
  game.journal = journal_;
  // The box tells the place in the table as it stood; the file takes the game in afresh under
  // its lock, by the same rule, so a game that ended meanwhile elsewhere is not lost.
  std::optional<std::vector<store::ScoreEntry>> table = book_.Entries();
  book_.Change([game](std::vector<store::ScoreEntry>& entries) { EnterGame(entries, game); },
               GamesToKeep);
  // A table still unread (a disk that hangs) gives the box no lines rather than wrong ones.
  if (!table) {
    lines_ = "";
  } else {
    const bool first_ever = table->empty();
    const std::optional<std::size_t> place = EnterGame(*table, game);
    lines_ = BoxLines(*table, game, place, first_ever);
    if (first_ever && !play_again_hint_.empty()) *lines_ += "\n" + play_again_hint_;
  }
  return *lines_;
}

std::string NowUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace game

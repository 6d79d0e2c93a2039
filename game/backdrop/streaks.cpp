// Four streaks fall at their own speeds and come back just above the top edge at a random
// column, from then on with a fixed length of their own.
#include "game/backdrop/streaks.h"

#include <array>

namespace game {
namespace {

struct Streak {
  scene::Line scene::Form::*line;
  double step;    // twips per tick
  double length;  // after the first re-entry; until then the layout length stays
};

// Rows for Timer12 to Timer15 in turn.
constexpr std::array<Streak, 4> kStreaks{{
    {&scene::Form::Line2, 300, 150},
    {&scene::Form::Line3, 600, 300},
    {&scene::Form::Line4, 100, 100},
    {&scene::Form::Line5, 50, 50},
}};

// One tick of a streak: one already at or past the bottom re-enters instead of moving.
void FallStreak(events::Program& program, const Streak& row) {
  scene::Form& form = program.form;
  scene::Line& line = form.*row.line;
  const double height = form.Height();
  const double bottom = line.Y2();
  // Unlike a star, a streak whose lower end just touches the bottom is already out.
  if (bottom >= height) {
    const double width = form.Width();
    line.SetX1(static_cast<float>(program.random.Next() * width));
    line.SetX2(line.X1());
    line.SetY2(0);
    line.SetY1(static_cast<float>(-row.length));
    return;
  }
  line.SetY2(static_cast<float>(bottom + row.step));
  line.SetY1(static_cast<float>(line.Y1() + row.step));
}

}  // namespace

void Timer12_Timer(events::Program& program) {
  FallStreak(program, kStreaks[0]);
}
void Timer13_Timer(events::Program& program) {
  FallStreak(program, kStreaks[1]);
}
void Timer14_Timer(events::Program& program) {
  FallStreak(program, kStreaks[2]);
}
void Timer15_Timer(events::Program& program) {
  FallStreak(program, kStreaks[3]);
}

}  // namespace game

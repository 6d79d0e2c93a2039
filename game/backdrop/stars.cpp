// Eight stars fall at their own speeds and come back at random in a band above the top edge.
#include "game/backdrop/stars.h"

#include <array>

namespace game {
namespace {

struct Star {
  scene::Shape scene::Form::*shape;
  double step;  // twips per tick
};

// Rows for Timer3 to Timer10 in turn. The pairing is not in numeric order: Timer7 drives
// Shape9, and the slowest star belongs to the last timer.
constexpr std::array<Star, 8> kStars{{
    {&scene::Form::Shape2, 75},
    {&scene::Form::Shape3, 100},
    {&scene::Form::Shape4, 125},
    {&scene::Form::Shape5, 150},
    {&scene::Form::Shape9, 200},
    {&scene::Form::Shape8, 225},
    {&scene::Form::Shape7, 250},
    {&scene::Form::Shape6, 25},
}};

// Height of the band just above the window that a star re-enters in.
constexpr double kReentryBand = 2000;

// One tick of a star: a star already below the window re-enters instead of moving.
void FallStar(events::Program& program, const Star& row) {
  scene::Form& form = program.form;
  scene::Shape& star = form.*row.shape;
  const double height = form.Height();
  const double top = star.Top();
  if (top > height) {
    const double width = form.Width();
    star.SetLeft(static_cast<float>(program.random.Next() * width));
    star.SetTop(static_cast<float>(program.random.Next() * -kReentryBand));
    return;
  }
  star.SetTop(static_cast<float>(top + row.step));
}

}  // namespace

void Timer3_Timer(events::Program& program) {
  FallStar(program, kStars[0]);
}
void Timer4_Timer(events::Program& program) {
  FallStar(program, kStars[1]);
}
void Timer5_Timer(events::Program& program) {
  FallStar(program, kStars[2]);
}
void Timer6_Timer(events::Program& program) {
  FallStar(program, kStars[3]);
}
void Timer7_Timer(events::Program& program) {
  FallStar(program, kStars[4]);
}
void Timer8_Timer(events::Program& program) {
  FallStar(program, kStars[5]);
}
void Timer9_Timer(events::Program& program) {
  FallStar(program, kStars[6]);
}
void Timer10_Timer(events::Program& program) {
  FallStar(program, kStars[7]);
}

}  // namespace game

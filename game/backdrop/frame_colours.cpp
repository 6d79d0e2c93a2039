// Every tick gives each of the five frame lines a new random colour.
#include "game/backdrop/frame_colours.h"

#include <array>

#include "scene/conversions.h"

namespace game {
namespace {

// The order the lines take their draws in, three each.
constexpr std::array<scene::Line scene::Form::*, 5> kFrameLines{
    &scene::Form::Line6, &scene::Form::Line7, &scene::Form::Line8, &scene::Form::Line9,
    &scene::Form::Line10};

// One colour channel from one draw. Halves go to the even neighbour, so 0 and 255 come up
// half as often as the values between them.
int RandomChannel(scene::Random& random) {
  return scene::RoundToInteger(random.Next() * 255.0);
}

// A calm frame changes at most three times a second, the accepted limit for flashing content.
constexpr std::int64_t kCalmIntervalMs = 334;

}  // namespace

// A calm frame still takes its 15 draws at every tick and only shows fewer of them: the stars,
// streaks and planets draw the very numbers they would, and a journal replays the same either way.
void Timer24_Timer(events::Program& program) {
  const std::int64_t now = program.NowMs();
  const bool shown = !program.comfort.calm || now >= program.vars.CalmFrameUntilMs;
  if (shown && program.comfort.calm) program.vars.CalmFrameUntilMs = now + kCalmIntervalMs;
  for (scene::Line scene::Form::*line : kFrameLines) {
    const int red = RandomChannel(program.random);
    const int green = RandomChannel(program.random);
    const int blue = RandomChannel(program.random);
    if (shown) (program.form.*line).SetBorderColor(scene::RGB(red, green, blue));
  }
}

}  // namespace game

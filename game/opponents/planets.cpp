// The bodies fall at the speed their green label shows; a body past the bottom comes back
// above the top with a random size and place, and its one-shot speed timer draws a new speed.
#include "game/opponents/planets.h"

#include <array>

#include "scene/conversions.h"

namespace game {
namespace {

struct Body {
  scene::Image scene::Form::*image;
  // The caption is the speed itself, read back at every tick, not just its display.
  scene::Label scene::Form::*speed_label;
  scene::Timer scene::Form::*speed_timer;
  double largest_size;   // twips
  double largest_speed;  // twips per tick
};

// Rows for the planet, the gas giant and the moon.
constexpr std::array<Body, 3> kBodies{{
    {&scene::Form::Image3, &scene::Form::Label6, &scene::Form::Timer17, 2500, 150},
    {&scene::Form::Image4, &scene::Form::Label7, &scene::Form::Timer19, 1000, 75},
    {&scene::Form::Image6, &scene::Form::Label11, &scene::Form::Timer21, 500, 40},
}};

// How far the speed label's top sits above the body's top.
constexpr double kLabelRise = 125;

void MoveBody(events::Program& program, const Body& row) {
  scene::Form& form = program.form;
  scene::Image& body = form.*row.image;
  scene::Label& label = form.*row.speed_label;
  const std::int32_t speed = scene::TextToLong(label.Caption());
  const double height = form.Height();
  const double top = body.Top();
  if (top > height) {
    // Back above the top edge, square, lower edge on the window's top; the label stays put
    // this tick and the old speed holds until the speed timer fires.
    (form.*row.speed_timer).SetEnabled(true);
    body.SetWidth(static_cast<float>(program.random.Next() * row.largest_size));
    body.SetHeight(body.Width());
    const double width = form.Width();
    body.SetLeft(static_cast<float>(program.random.Next() * width));
    body.SetTop(-body.Height());
    return;
  }
  const std::int32_t half_body = scene::RoundToLong(body.Width() / 2.0);
  const std::int32_t half_label = scene::RoundToLong(label.Width() / 2.0);
  body.SetTop(static_cast<float>(top + speed));
  // The label's left edge lands half a label width right of the body's centre line, not on it.
  label.SetLeft(static_cast<float>(static_cast<double>(body.Left()) + half_body + half_label));
  label.SetTop(static_cast<float>(static_cast<double>(body.Top()) - kLabelRise));
}

// The label shows the unrounded speed; the move rounds it. A speed that rounds to 0 never
// brings its body back, so it never gets another: the body stands still for good.
void NewSpeed(events::Program& program, const Body& row) {
  scene::Form& form = program.form;
  const double speed = program.random.Next() * row.largest_speed;
  (form.*row.speed_label).SetCaption(scene::SingleToText(static_cast<float>(speed)));
  (form.*row.speed_timer).SetEnabled(false);
}

}  // namespace

void Timer16_Timer(events::Program& program) {
  MoveBody(program, kBodies[0]);
}
void Timer18_Timer(events::Program& program) {
  MoveBody(program, kBodies[1]);
}
void Timer20_Timer(events::Program& program) {
  MoveBody(program, kBodies[2]);
}
void Timer17_Timer(events::Program& program) {
  NewSpeed(program, kBodies[0]);
}
void Timer19_Timer(events::Program& program) {
  NewSpeed(program, kBodies[1]);
}
void Timer21_Timer(events::Program& program) {
  NewSpeed(program, kBodies[2]);
}

}  // namespace game

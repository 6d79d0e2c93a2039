// Steering, Escape and firing from the polled keys; a shot is settled within its key-down.
#include "game/player/firing.h"

#include <string>

#include "scene/conversions.h"
#include "scene/errors.h"

namespace game {
namespace {

constexpr float kStep = 300;
constexpr float kLeftLimit = 100;
// The right limit is the window's width less this; the ship may still end partly outside.
constexpr float kRightMargin = 700;

bool Held(events::Program& program, int virtual_key) {
  return program.desktop.GetAsyncKeyState(virtual_key) != 0;
}

void PlayEffect(events::Program& program, const std::string& file) {
  program.sound.sndPlaySoundA(file, events::SND_ASYNC);
}

// Adds to a number held as caption text; a caption that reads as no number fails the step.
void AddToCaption(scene::Label& label, double amount) {
  label.SetCaption(scene::DoubleToText(scene::TextToDouble(label.Caption()) + amount));
}

// After its first step, each step of a shot is skipped on its own if it fails.
void Miss(events::Program& program) {
  scene::Form& form = program.form;
  scene::ResumeNext([&] { AddToCaption(form.Label18, 1); });
  // A score below -25 ends the game inside this write: the unload unwinds past the rest.
  scene::ResumeNext([&] { AddToCaption(form.Label1, -1); });
  scene::ResumeNext([&] { form.Image7.SetTop(1); });
  scene::ResumeNext([&] {
    form.Image7.SetHeight(
        static_cast<float>(static_cast<double>(form.Height()) - form.Image1.Height() + 300));
  });
}

void Hit(events::Program& program) {
  scene::Form& form = program.form;
  scene::Image& enemy = form.Image2;
  scene::Image& beam = form.Image7;
  scene::ResumeNext([&] { PlayEffect(program, program.vars.HitSoundFile); });
  scene::ResumeNext([&] {
    beam.SetTop(static_cast<float>(static_cast<double>(enemy.Top()) + enemy.Height() - 500));
  });
  // Negative once the enemy has fallen past the ship: refused, so the beam keeps its old height
  // under its new Top.
  scene::ResumeNext([&] {
    beam.SetHeight(static_cast<float>(static_cast<double>(form.Image1.Top()) - enemy.Top() -
                                      enemy.Height() + 500));
  });
  scene::ResumeNext([&] { AddToCaption(form.Label1, 10); });
  scene::ResumeNext([&] { AddToCaption(form.Label17, 1); });
  scene::ResumeNext([&] {
    enemy.SetLeft(ReturnedEnemyLeft(program.random.Next(), form.Width(), enemy.Width()));
  });
  scene::ResumeNext(
      [&] { enemy.SetTop(static_cast<float>(0.0 - enemy.Height() - enemy.Height())); });
}

// Lays out the shot line and beam over the ship's shot column, counts the shot and settles it
// against the enemy's horizontal extent alone.
void FireShot(events::Program& program) {
  scene::Form& form = program.form;
  scene::Image& ship = form.Image1;
  scene::Image& enemy = form.Image2;
  scene::Image& beam = form.Image7;
  const float quarter = static_cast<float>(static_cast<double>(beam.Width()) / 2 / 2);
  std::int32_t column = 0;
  std::int32_t enemy_right = 0;
  scene::ResumeNext([&] { PlayEffect(program, program.vars.ShotSoundFile); });
  scene::ResumeNext(
      [&] { column = scene::RoundToLong(static_cast<double>(ship.Left()) + ship.Width() - 400); });
  scene::ResumeNext([&] { form.Line1.SetY2(1); });
  scene::ResumeNext([&] { form.Line1.SetY1(ship.Top()); });
  scene::ResumeNext([&] { form.Line1.SetX1(static_cast<float>(column)); });
  scene::ResumeNext([&] { form.Line1.SetX2(static_cast<float>(column)); });
  scene::ResumeNext(
      [&] { beam.SetLeft(static_cast<float>(column - static_cast<double>(quarter) - 50)); });
  scene::ResumeNext([&] { beam.SetVisible(true); });
  scene::ResumeNext(
      [&] { enemy_right = scene::RoundToLong(static_cast<double>(enemy.Left()) + enemy.Width()); });
  scene::ResumeNext([&] { AddToCaption(form.Label19, 1); });
  // The column is read back from the shot line.
  const float x1 = form.Line1.X1();
  if (x1 < enemy.Left() || x1 > enemy_right) {
    Miss(program);
  } else {
    Hit(program);
  }
  scene::ResumeNext([&] { form.Timer1.SetEnabled(true); });
}

}  // namespace

void Form_KeyDown(events::Program& program, std::int16_t, std::int16_t) {
  scene::Form& form = program.form;
  scene::Image& ship = form.Image1;
  // The limits are tested before the step; at a limit the keys after it are not examined.
  if (Held(program, events::VK_LEFT)) {
    if (ship.Left() <= kLeftLimit) return;
    ship.SetLeft(ship.Left() - kStep);
  }
  if (Held(program, events::VK_ESCAPE)) program.Unload();
  if (Held(program, events::VK_RIGHT)) {
    if (form.Width() - kRightMargin <= ship.Left()) return;
    ship.SetLeft(ship.Left() + kStep);
  }
  if (!Held(program, events::VK_SPACE)) return;
  FireShot(program);
}

float ReturnedEnemyLeft(float r, float window_width, float enemy_width) {
  float left = static_cast<float>(static_cast<double>(r) * window_width - enemy_width);
  // Only the Lefts that would start off the left edge move; E to 2E thus comes up twice as often.
  if (left < enemy_width) left = static_cast<float>(static_cast<double>(left) + enemy_width);
  return left;
}

}  // namespace game

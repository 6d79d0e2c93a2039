// A screen of twice the pixels at twice the resolution plays exactly like the standard one: the
// same twips everywhere, through shots, falls, a resize and the end of the game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "events/testing/fake_platform.h"
#include "game/game.h"

namespace game {
namespace {

constexpr int kLeft = 0x25, kRight = 0x27, kSpace = 0x20;

// Every position, size, caption and switch of the scene, one object a line.
std::string Snapshot(const scene::Form& form) {
  std::ostringstream out;
  for (const scene::SceneObject* object : form.LayoutOrder()) {
    out << object->Name();
    if (const auto* box = dynamic_cast<const scene::Boxed*>(object)) {
      out << " " << box->Left() << " " << box->Top() << " " << box->Width() << " " << box->Height()
          << " " << box->Visible();
    }
    if (const auto* label = dynamic_cast<const scene::Label*>(object)) {
      out << " '" << label->Caption() << "'";
    }
    if (const auto* line = dynamic_cast<const scene::Line*>(object)) {
      out << " " << line->X1() << " " << line->Y1() << " " << line->X2() << " " << line->Y2() << " "
          << line->BorderColor();
    }
    if (const auto* timer = dynamic_cast<const scene::Timer*>(object)) {
      out << " " << timer->Enabled();
    }
    out << "\n";
  }
  return out.str();
}

// Holds a key for a while, as the keyboard's repeat delivers it.
void Hold(events::testing::Harness& h, int key, int repeats) {
  h.platform.held[key] = true;
  for (int i = 0; i < repeats; ++i) {
    h.program.KeyDown(static_cast<std::int16_t>(key), 0);
    h.RunFor(33);
  }
  h.platform.held[key] = false;
}

void Play(events::testing::Harness& h) {
  h.Start();
  h.RunFor(1500);
  Hold(h, kRight, 20);
  Hold(h, kSpace, 10);
  Hold(h, kLeft, 40);
  Hold(h, kSpace, 10);
  h.RunFor(3000);
}

TEST(ScreenScale, TwiceThePixelsAtTwiceTheResolutionPlaysAsTheStandardScreen) {
  events::testing::Harness standard(GameHandlers(), 1920, 1080);
  events::testing::Harness sharp(GameHandlers());
  sharp.form.SetTwipsPerPixel(7.5f);
  sharp.form.SetSizeInPixels(3840, 2160);
  EXPECT_EQ(sharp.form.Width(), 28800);
  EXPECT_EQ(sharp.form.Height(), 16200);

  Play(standard);
  Play(sharp);
  EXPECT_EQ(sharp.form.Image1.Top(), 16200 - 1275);
  EXPECT_NE(standard.form.Label19.Caption(), "0") << "no shot was fired";
  EXPECT_EQ(Snapshot(sharp.form), Snapshot(standard.form));

  standard.form.SetSizeInPixels(1001, 700);
  standard.program.Resize();
  sharp.form.SetSizeInPixels(2002, 1400);
  sharp.program.Resize();
  EXPECT_EQ(sharp.form.Image1.Left(), 7507);  // 15015 twips wide, halved by integer division
  EXPECT_EQ(Snapshot(sharp.form), Snapshot(standard.form));

  standard.RunFor(30000);
  sharp.RunFor(30000);
  EXPECT_EQ(Snapshot(sharp.form), Snapshot(standard.form));
  EXPECT_EQ(sharp.platform.boxes.size(), standard.platform.boxes.size());
}

// The window's size in twips, which the layout and Form_Resize read, at a few resolutions.
TEST(ScreenScale, WindowSizeInTwipsFollowsTheResolution) {
  const struct {
    float twips_per_pixel;
    int width_px, height_px;
    float width, height;
  } cases[] = {
      {15, 1024, 768, 15360, 11520},    {10, 1536, 1152, 15360, 11520},
      {7.5f, 2048, 1536, 15360, 11520}, {7.5f, 801, 601, 6007.5f, 4507.5f},
      {12, 1280, 720, 15360, 8640},
  };
  for (const auto& c : cases) {
    scene::Form form;
    form.SetTwipsPerPixel(c.twips_per_pixel);
    form.SetSizeInPixels(c.width_px, c.height_px);
    EXPECT_EQ(form.Width(), c.width) << c.twips_per_pixel;
    EXPECT_EQ(form.Height(), c.height) << c.twips_per_pixel;
  }
}

}  // namespace
}  // namespace game

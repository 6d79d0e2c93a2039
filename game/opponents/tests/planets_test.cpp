// The planets and the moon: falling at the speed their label holds, coming back square above
// the top edge, a new speed once after each return, and the menu switch that hides them.
#include "game/opponents/planets.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "events/testing/fake_platform.h"
#include "scene/conversions.h"

namespace game {
namespace {

// Drives the three bodies through one table, so each rule is checked against every image, label
// and timer trio. Tests of a single step call the handler directly on a harness with no handlers
// bound, which keeps other timers from moving things or using up random draws. Tests of how the
// timers hand over to each other bind the handlers through Planets() and run the clock. Expected
// sizes, places and speeds depend on the order of the draws, so most tests start from a fresh
// harness for each row.
struct Body {
  const char* name;
  events::Handler move;
  events::Handler new_speed;
  scene::Image scene::Form::*image;
  scene::Label scene::Form::*label;
  scene::Timer scene::Form::*speed_timer;
  float size_after_return;  // the generator's first draw, 11837123 / 2^24, x the largest size
};

const Body kBodies[] = {
    {"Image3", Timer16_Timer, Timer17_Timer, &scene::Form::Image3, &scene::Form::Label6,
     &scene::Form::Timer17, 1763.8687744140625f},
    {"Image4", Timer18_Timer, Timer19_Timer, &scene::Form::Image4, &scene::Form::Label7,
     &scene::Form::Timer19, 705.5474853515625f},
    {"Image6", Timer20_Timer, Timer21_Timer, &scene::Form::Image6, &scene::Form::Label11,
     &scene::Form::Timer21, 352.77374267578125f},
};

// Designated initializers must follow the order in which events::Handlers declares its members, so
// a new entry has to go in at its declared place.
events::Handlers Planets() {
  return {.Label8_Click = Label8_Click,
          .Timer16_Timer = Timer16_Timer,
          .Timer17_Timer = Timer17_Timer,
          .Timer18_Timer = Timer18_Timer,
          .Timer19_Timer = Timer19_Timer,
          .Timer20_Timer = Timer20_Timer,
          .Timer21_Timer = Timer21_Timer};
}

TEST(Planets, ABodyAtTheBottomFallsOnceMoreAndOnePastItComesBackSquareAboveTheTop) {
  for (const Body& body : kBodies) {
    // The handler compares with a strict greater-than: at height + 0 the body still takes an
    // ordinary step of 40, and at height + 1 it returns.
    for (const float offset : {0.0f, 1.0f}) {
      SCOPED_TRACE(::testing::Message() << body.name << " at window height +" << offset);
      events::testing::Harness h;
      h.Start();
      scene::Image& image = h.form.*body.image;
      scene::Label& label = h.form.*body.label;
      scene::Timer& speed_timer = h.form.*body.speed_timer;
      // The speed timers are on at start-up, so this one is switched off first; otherwise finding
      // it on later would not show that the return enabled it.
      speed_timer.SetEnabled(false);
      label.SetCaption("40");
      const float placed = h.form.Height() + offset;
      image.SetTop(placed);
      const float label_left = label.Left(), label_top = label.Top();

      body.move(h.program);

      if (offset == 0) {
        EXPECT_EQ(image.Top(), placed + 40);
        EXPECT_FALSE(speed_timer.Enabled());
        continue;
      }
      // The width takes the first draw and the left edge the second. Swapping those two calls in
      // the handler would change both numbers.
      const float size = body.size_after_return;
      // The second draw, 8949370 / 2^24, across the 15360-twip window.
      const float left = 8193.392578125f;
      EXPECT_TRUE(speed_timer.Enabled());
      EXPECT_EQ(image.Width(), size);
      EXPECT_EQ(image.Height(), size);
      EXPECT_EQ(image.Left(), left);
      EXPECT_EQ(image.Top(), -size);
      EXPECT_EQ(label.Left(), label_left);
      EXPECT_EQ(label.Top(), label_top);
      EXPECT_EQ(label.Caption(), "40");
    }
  }
}

// The label follows the body's new top, not the old one: Image3 goes from 3240 to 3340, and 3340 -
// 125 gives 3215. The moon's half label, 367.5, rounds up to 368 because that is the even
// neighbour.
TEST(Planets, TheFirstMoveCarriesTheLabelHalfALabelRightOfTheCentreAnd125Above) {
  struct Row {
    const Body& body;
    float top, label_left, label_top;
  };
  // Image3 is 1425 wide: its half, 712.5, rounds to the even 712. The moon's label is
  // narrower (735), so it sits 368 right of the centre line against the planets' 608.
  const Row rows[] = {
      {kBodies[0], 3340, 4920 + 712 + 608, 3215},
      {kBodies[1], 7200, 9120 + 210 + 608, 7075},  // speed "0": stands still
      {kBodies[2], 7300, 3240 + 870 + 368, 7175},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body.name);
    events::testing::Harness h;
    h.Start();

    row.body.move(h.program);

    EXPECT_EQ((h.form.*row.body.image).Top(), row.top);
    EXPECT_EQ((h.form.*row.body.label).Left(), row.label_left);
    EXPECT_EQ((h.form.*row.body.label).Top(), row.label_top);
  }
}

// Image3 starts at 3240, so a caption of 87.5 ends at 3328 and 86.5 at 3326. The last two rows sit
// on either side of the smallest speed that still moves a body.
TEST(Planets, TheSpeedCaptionIsRoundedToWholeTwipsHalvesToEven) {
  const struct {
    const char* caption;
    float step;
  } rows[] = {{"87.5", 88}, {"86.5", 86}, {"105.8321", 106}, {"0.5", 0}, {"0.5000001", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.caption);
    events::testing::Harness h;
    h.Start();
    h.form.Label6.SetCaption(row.caption);

    Timer16_Timer(h.program);

    EXPECT_EQ(h.form.Image3.Top(), 3240 + row.step);
  }
}

TEST(Planets, ASpeedTickWritesTheUnroundedSpeedOnceAndSwitchesItselfOff) {
  const struct {
    const Body& body;
    // Rounding to single shows in the text: 75 times the draw is about 52.916063, but the nearest
    // single is about 52.916065, which is written as 52.91607 instead of 52.91606.
    const char* caption;  // first draw x largest speed, rounded to single, then written
  } rows[] = {{kBodies[0], "105.8321"}, {kBodies[1], "52.91607"}, {kBodies[2], "28.2219"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.body.name);
    events::testing::Harness h;
    h.Start();

    row.body.new_speed(h.program);

    EXPECT_EQ((h.form.*row.body.label).Caption(), row.caption);
    EXPECT_FALSE((h.form.*row.body.speed_timer).Enabled());
    int still_on = 0;
    for (const Body& other : kBodies) still_on += (h.form.*other.speed_timer).Enabled();
    // All three speed timers start enabled, so two left on means the handler switched off its own
    // and no other.
    EXPECT_EQ(still_on, 2);
  }
}

TEST(Planets, AReturnSwitchesTheSpeedTimerOnForExactlyOneNewSpeed) {
  events::testing::Harness h(Planets());
  h.Start();
  h.RunFor(100);  // the start speeds are replaced at once
  ASSERT_FALSE(h.form.Timer17.Enabled());
  const std::string old_speed = h.form.Label6.Caption();
  h.form.Image3.SetTop(h.form.Height() + 1);

  // The move timer finds the body past the bottom and enables Timer17, which has yet to fire, so
  // the old caption must survive this tick.
  h.RunFor(100);
  EXPECT_TRUE(h.form.Timer17.Enabled());
  EXPECT_EQ(h.form.Label6.Caption(), old_speed);

  h.RunFor(100);
  EXPECT_FALSE(h.form.Timer17.Enabled());
  EXPECT_NE(h.form.Label6.Caption(), old_speed);
}

TEST(Planets, ASpeedThatRoundsToZeroStopsTheBodyForGood) {
  events::testing::Harness h(Planets());
  h.Start();
  // The speed timer has to use up its start-up tick first, or it would overwrite the 0.5 set
  // below.
  h.RunFor(100);
  h.form.Label6.SetCaption("0.5");
  const float top = h.form.Image3.Top();

  // A step of 0 never takes Top past the height, so the branch that would enable Timer17 is never
  // reached, however long the clock runs.
  h.RunFor(60000);

  EXPECT_EQ(h.form.Image3.Top(), top);
  EXPECT_EQ(h.form.Label6.Caption(), "0.5");
  EXPECT_FALSE(h.form.Timer17.Enabled());
}

// The pointers lead into the given form, so the array must not outlive it.
std::array<scene::Drawable*, 6> PlanetObjects(scene::Form& form) {
  return {&form.Image3, &form.Image4, &form.Image6, &form.Label11, &form.Label6, &form.Label7};
}

TEST(PlanetSwitch, OnlyTheExactStartCaptionHides) {
  const struct {
    const char* caption;
    bool visible;
    const char* next;
  } rows[] = {
      {"Turn Planets Off", false, "Turn Planets On"},
      {"Turn Planets On", true, "Turn Planets Off"},
      {"turn planets off", true, "Turn Planets Off"},
      {"Turn Planets Off ", true, "Turn Planets Off"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.caption);
    events::testing::Harness h;
    h.Start();
    h.form.Label8.SetCaption(row.caption);
    // Each object starts in the opposite state, so the check below passes only if the click really
    // wrote its visibility.
    for (scene::Drawable* planet : PlanetObjects(h.form)) planet->SetVisible(!row.visible);

    Label8_Click(h.program);

    EXPECT_EQ(h.form.Label8.Caption(), row.next);
    for (const scene::Drawable* planet : PlanetObjects(h.form)) {
      EXPECT_EQ(planet->Visible(), row.visible) << planet->Name();
    }
  }
}

TEST(PlanetSwitch, HiddenBodiesGoOnMovingAndShowUpWhereTheyHaveGot) {
  events::testing::Harness h(Planets());
  h.Start();
  // Sends a real press and release at a point on Label8, so the click also has to find its way to
  // the bound handler.
  const auto click_label8 = [&] {
    h.program.MouseDown(100, 3100);
    h.program.MouseUp(100, 3100);
  };

  click_label8();
  ASSERT_EQ(h.form.Label8.Caption(), "Turn Planets On");
  const float moon_top = h.form.Image6.Top();
  h.RunFor(12000);  // long enough for Image3 to leave the window and come back
  EXPECT_NE(h.form.Image6.Top(), moon_top);
  EXPECT_EQ(h.form.Image3.Width(), h.form.Image3.Height());
  const float planet_left = h.form.Image3.Left(), planet_top = h.form.Image3.Top();

  click_label8();

  EXPECT_EQ(h.form.Label8.Caption(), "Turn Planets Off");
  for (const scene::Drawable* planet : PlanetObjects(h.form)) {
    EXPECT_TRUE(planet->Visible()) << planet->Name();
  }
  // The clock does not run between the saved position and this check, so any difference would come
  // from the switch itself, which may change only visibility and caption.
  EXPECT_EQ(h.form.Image3.Left(), planet_left);
  EXPECT_EQ(h.form.Image3.Top(), planet_top);
  EXPECT_TRUE(h.form.Timer16.Enabled() && h.form.Timer18.Enabled() && h.form.Timer20.Enabled());
}

}  // namespace
}  // namespace game

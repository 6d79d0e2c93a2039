// Property writes: the areas they touch, Change inside the write, refused negative sizes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scene/errors.h"
#include "scene/form.h"

namespace scene {
namespace {

// Names go through a set, so two objects sharing a name would lower the count. The total of three
// disabled timers, with the three named checks, settles that the others start enabled.
TEST(Layout, HoldsSeventyFourDistinctObjectsWithTimersAsLaidOut) {
  Form form;
  const std::set<std::string> names = [&] {
    std::set<std::string> n;
    for (const SceneObject* object : form.LayoutOrder()) n.insert(object->Name());
    return n;
  }();
  EXPECT_EQ(names.size(), 74u);
  EXPECT_STREQ(form.LayoutOrder().front()->Name(), "Timer24");
  EXPECT_STREQ(form.LayoutOrder().back()->Name(), "Image4");
  int off = 0;
  for (const Timer* timer : form.Timers()) off += timer->Enabled() ? 0 : 1;
  EXPECT_EQ(off, 3);
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_FALSE(form.Timer11.Enabled());
  EXPECT_FALSE(form.Timer23.Enabled());
  EXPECT_EQ(form.Timer24.Interval(), 1);
}

// The drawing order, top first: which of two overlapping objects is seen, and which one a
// click lands on, depends on every place in it.
TEST(Layout, DrawsEveryObjectInItsPlace) {
  const std::vector<std::string> expected{
      "Timer24", "Timer23",      "Timer22", "Timer21", "Timer20", "Timer19",      "Timer18",
      "Timer17", "Timer16",      "Timer15", "Timer14", "Timer13", "Timer12",      "Timer11",
      "Timer10", "Timer9",       "Timer8",  "Timer7",  "Timer6",  "Timer5",       "Timer4",
      "Timer3",  "Timer2",       "Timer1",  "Label23", "Label22", "Label21",      "Image7",
      "Label20", "Line10",       "Line7",   "Line9",   "Line6",   "Label19",      "Label18",
      "Label17", "Label16",      "Label15", "Label14", "Label13", "Label12",      "Label10",
      "Label9",  "Label8",       "Label5",  "Label4",  "Label3",  "MediaPlayer2", "Label2",
      "Label1",  "MediaPlayer1", "Line3",   "Line8",   "Image1",  "Image2",       "Label11",
      "Image6",  "Image5",       "Image3",  "Label7",  "Label6",  "Line5",        "Line4",
      "Line2",   "Shape9",       "Shape8",  "Shape7",  "Shape6",  "Shape5",       "Line1",
      "Shape3",  "Shape4",       "Shape2",  "Image4"};
  Form form;
  std::vector<std::string> order;
  for (const SceneObject* object : form.LayoutOrder()) order.push_back(object->Name());
  // Compares whole sequences, so a missing, doubled or swapped object fails as well. An object's
  // place comes from when it is constructed, so reordering construction in the form changes this
  // list.
  EXPECT_EQ(order, expected);
}

TEST(Layout, HoldsTwentyFourTimers) {
  Form form;
  EXPECT_EQ(form.Timers().size(), 24u);
}

TEST(Damage, MovingAVisibleObjectTouchesBothItsOldAndNewPlace) {
  Form form;
  // Discards anything already pending, so the two areas counted below come from this move alone.
  form.TakeDamage();
  form.Shape2.SetTop(2000);
  const std::vector<Area> damage = form.TakeDamage();
  ASSERT_EQ(damage.size(), 2u);
  EXPECT_EQ(damage[0].top, 1440);
  EXPECT_EQ(damage[1].top, 2000);
}

// The two moves record nothing, so the single area comes from SetVisible, which reads the extent
// as it stands after both of them.
TEST(Damage, HiddenObjectsMoveSilentlyAndShowWhereTheyGotTo) {
  Form form;
  form.Image7.SetLeft(100);
  form.Image7.SetTop(200);
  EXPECT_FALSE(form.HasDamage());
  form.Image7.SetVisible(true);
  const std::vector<Area> damage = form.TakeDamage();
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(damage[0].left, 100);
  EXPECT_EQ(damage[0].top, 200);
}

// Each property is written with the value just read from it, so the test does not depend on the
// start layout's colours or captions.
TEST(Damage, WritingTheSameValueRedrawsNothing) {
  Form form;
  form.Line6.SetBorderColor(form.Line6.BorderColor());
  form.Label3.SetCaption(form.Label3.Caption());
  EXPECT_FALSE(form.HasDamage());
}

// If the setter returns normally, FAIL ends the test at once. After the refused -5 the height must
// still be 6240, and 0 is then accepted as the lowest valid size.
TEST(Image, NegativeSizeIsInvalidAndKeepsTheSize) {
  Form form;
  try {
    form.Image7.SetHeight(-5);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 380);
    EXPECT_EQ(e.Description(), "Invalid property value");
  }
  EXPECT_EQ(form.Image7.Height(), 6240);
  form.Image7.SetHeight(0);
  EXPECT_EQ(form.Image7.Height(), 0);
}

// The handler reads the caption back from the label, so "10" is seen only if it was stored before
// the call. The handler must also have run by the time SetCaption returns.
TEST(Label, ChangeRunsInsideTheWriteAfterTheCaptionIsStored) {
  Form form;
  std::string seen;
  form.Label1.SetChangeHandler([&] { seen = form.Label1.Caption(); });
  form.Label1.SetCaption("10");
  EXPECT_EQ(seen, "10");
}

// Gives each character 90 twips, so the expected widths follow from the caption's length without
// real fonts.
struct FixedWidthText : TextMeasurer {
  TextSize Measure(const std::string& caption, const Font&) const override {
    return {static_cast<float>(caption.size() * 90), 195};
  }
};

TEST(Label, AutoSizeFollowsTheCaption) {
  Form form;
  const FixedWidthText measurer;
  form.Attach({.text = &measurer});
  // Attaching the measurer is enough to refit: the width is already 4 * 90 = 360 before a caption
  // is written. The longer caption has 36 characters, giving 3240, while the left edge stays at 0.
  EXPECT_EQ(form.Label5.Width(), 4 * 90);
  form.Label5.SetCaption("DOOD THIS IS MAD! TAKE A SCREENSHOT!");
  EXPECT_EQ(form.Label5.Width(), 36 * 90);
  EXPECT_EQ(form.Label5.Left(), 0);
  EXPECT_EQ(form.Label6.Width(), 1215);  // only Label5 sizes itself
}

// Each statement is a callable of its own, so the error in the second leaves the third to run and
// the trail reads "ac". A thrown int is not one of the scene's errors and has to come out of
// ResumeNext.
TEST(IgnoredErrors, SkipOnlyTheFailingStatement) {
  std::string trail;
  ResumeEach([&] { trail += "a"; }, [&] { throw InvalidPropertyValue(); }, [&] { trail += "c"; });
  EXPECT_EQ(trail, "ac");
  EXPECT_THROW(ResumeNext([] { throw 42; }), int);
}

}  // namespace
}  // namespace scene

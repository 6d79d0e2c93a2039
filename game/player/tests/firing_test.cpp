// Keyboard control: the order the keys are polled in, the steering limits, Escape, and the
// shot's layout, hit test, counters, score and where a hit enemy comes back.
#include "game/player/firing.h"

#include <string>
#include <vector>

#include "game/player/tests/firing_fixture.h"

namespace game {
namespace {

using events::VK_ESCAPE;
using events::VK_LEFT;
using events::VK_RIGHT;
using events::VK_SPACE;

struct SteerCase {
  const char* name;
  std::vector<int> held;
  float start_left, end_left;
  std::vector<int> polled;
  bool ended, fired;
};

// The default window is 15360 twips wide: the right limit is at Left 14660.
const SteerCase kSteerCases[] = {
    {"no key of the four held",
     {},
     5000,
     5000,
     {VK_LEFT, VK_ESCAPE, VK_RIGHT, VK_SPACE},
     false,
     false},
    {"left at the limit ends the event before escape and space",
     {VK_LEFT, VK_ESCAPE, VK_SPACE},
     100,
     100,
     {VK_LEFT},
     false,
     false},
    {"left just above the limit steps past it",
     {VK_LEFT},
     101,
     -199,
     {VK_LEFT, VK_ESCAPE, VK_RIGHT, VK_SPACE},
     false,
     false},
    {"right at the limit ends the event before space",
     {VK_RIGHT, VK_SPACE},
     14660,
     14660,
     {VK_LEFT, VK_ESCAPE, VK_RIGHT},
     false,
     false},
    {"right just below the limit steps past it",
     {VK_RIGHT},
     14659,
     14959,
     {VK_LEFT, VK_ESCAPE, VK_RIGHT, VK_SPACE},
     false,
     false},
    {"both arrows cancel out and space still fires",
     {VK_LEFT, VK_RIGHT, VK_SPACE},
     5000,
     5000,
     {VK_LEFT, VK_ESCAPE, VK_RIGHT, VK_SPACE},
     false,
     true},
    {"escape comes after left and before right and space",
     {VK_LEFT, VK_ESCAPE, VK_RIGHT, VK_SPACE},
     5000,
     4700,
     {VK_LEFT, VK_ESCAPE},
     true,
     false},
    {"space alone fires without moving",
     {VK_SPACE},
     5000,
     5000,
     {VK_LEFT, VK_ESCAPE, VK_RIGHT, VK_SPACE},
     false,
     true},
};

TEST(Steering, KeysArePolledInOrderWithLimitsTestedBeforeTheStep) {
  for (const SteerCase& c : kSteerCases) {
    SCOPED_TRACE(c.name);
    events::testing::Harness h(FiringHandlers());
    h.Start();
    h.form.Image1.SetLeft(c.start_left);
    for (const int key : c.held) h.platform.held[key] = true;

    h.program.KeyDown('A', 0);

    EXPECT_EQ(h.form.Image1.Left(), c.end_left);
    EXPECT_EQ(h.platform.polled_keys, c.polled);
    EXPECT_EQ(h.program.Ended(), c.ended);
    EXPECT_EQ(h.form.Label19.Caption(), c.fired ? "1" : "0");
  }
}

TEST_F(FiringTest, ShotLineAndBeamStandOverTheShipsShotColumn) {
  form.Image1.SetLeft(6000);
  form.Image1.SetTop(8310);
  form.Image2.SetLeft(0);  // well away: a miss

  Fire();

  EXPECT_EQ(form.Line1.X1(), 6395);
  EXPECT_EQ(form.Line1.X2(), 6395);
  EXPECT_EQ(form.Line1.Y1(), 8310);
  EXPECT_EQ(form.Line1.Y2(), 1);
  EXPECT_FALSE(form.Line1.Visible());
  EXPECT_EQ(form.Image7.Left(), 6300);
  EXPECT_TRUE(form.Image7.Visible());
  // A miss: from the top of the field to 301 twips below the ship's top edge as it stands
  // on the bottom edge (11520 - 1275 + 300).
  EXPECT_EQ(form.Image7.Top(), 1);
  EXPECT_EQ(form.Image7.Height(), 10545);
  EXPECT_TRUE(form.Timer1.Enabled());
}

struct HitCase {
  const char* name;
  float enemy_left, enemy_top;
  bool enemy_visible, hit;
};

// The ship at Left 6000 shoots along column 6395; the enemy is 555 wide.
const HitCase kHitCases[] = {
    {"column on the enemy's left edge", 6395, 3000, true, true},
    {"column one left of the enemy", 6396, 3000, true, false},
    {"column on the enemy's right edge", 5840, 3000, true, true},
    {"column one right of the enemy", 5839, 3000, true, false},
    {"right edge 6394.5 rounds to even, below the column", 5839.5f, 3000, true, false},
    {"right edge 6394.75 rounds to the column", 5839.75f, 3000, true, true},
    {"enemy still above the top edge", 6000, -2250, true, true},
    {"enemy hidden", 6000, 3000, false, true},
};

TEST(HitTest, OnlyTheEnemysHorizontalExtentCounts) {
  for (const HitCase& c : kHitCases) {
    SCOPED_TRACE(c.name);
    events::testing::Harness h(FiringHandlers());
    h.Start();
    h.form.Image1.SetLeft(6000);
    h.form.Image2.SetLeft(c.enemy_left);
    h.form.Image2.SetTop(c.enemy_top);
    h.form.Image2.SetVisible(c.enemy_visible);
    h.platform.held[VK_SPACE] = true;

    h.program.KeyDown(VK_SPACE, 0);

    EXPECT_EQ(h.form.Label1.Caption(), c.hit ? "10" : "-1");
    EXPECT_EQ(h.form.Label17.Caption(), c.hit ? "1" : "0");
    EXPECT_EQ(h.form.Label18.Caption(), c.hit ? "0" : "1");
    EXPECT_EQ(h.form.Label19.Caption(), "1");
    const std::vector<std::string> sounds = c.hit ? std::vector<std::string>{"zp.zunt", "bm.zunt"}
                                                  : std::vector<std::string>{"zp.zunt"};
    EXPECT_EQ(h.platform.sounds, sounds);
    // A hit sends the enemy back to twice its height above the top edge.
    EXPECT_EQ(h.form.Image2.Top(), c.hit ? -2250 : c.enemy_top);
    EXPECT_TRUE(h.form.Timer1.Enabled());
  }
}

TEST_F(FiringTest, CountersAndScoreAddUpOverSeveralShots) {
  form.Image1.SetLeft(6000);
  for (const bool on_target : {true, false, false, true, false}) {
    form.Image2.SetLeft(on_target ? 6000 : 0);
    Fire();
  }
  EXPECT_EQ(form.Label17.Caption(), "2");
  EXPECT_EQ(form.Label18.Caption(), "3");
  EXPECT_EQ(form.Label19.Caption(), "5");
  EXPECT_EQ(form.Label1.Caption(), "17");
}

struct HitBeamCase {
  const char* name;
  float enemy_top;
  float beam_top, beam_height;
};

// The ship's top edge at 8310; the enemy 1125 high; the beam 6240 high before the shot.
const HitBeamCase kHitBeamCases[] = {
    {"enemy above the ship: from 500 above its bottom down to the ship", 3000, 3625, 4685},
    {"enemy bottom 600 below the ship's top: negative height refused, Top moved", 7785, 8410, 6240},
};

TEST(HitBeam, ReachesFromTheEnemyToTheShipUsingTheEnemyBeforeItMoves) {
  for (const HitBeamCase& c : kHitBeamCases) {
    SCOPED_TRACE(c.name);
    events::testing::Harness h(FiringHandlers());
    h.Start();
    h.form.Image1.SetLeft(6000);
    h.form.Image1.SetTop(8310);
    h.form.Image2.SetLeft(6000);
    h.form.Image2.SetTop(c.enemy_top);
    h.platform.held[VK_SPACE] = true;

    h.program.KeyDown(VK_SPACE, 0);

    EXPECT_EQ(h.form.Image7.Top(), c.beam_top);
    EXPECT_EQ(h.form.Image7.Height(), c.beam_height);
    // The steps after the refused one still ran.
    EXPECT_EQ(h.form.Label1.Caption(), "10");
    EXPECT_EQ(h.form.Label17.Caption(), "1");
    EXPECT_EQ(h.form.Image2.Top(), -2250);
    EXPECT_TRUE(h.form.Timer1.Enabled());
  }
}

TEST_F(FiringTest, ACaptionThatIsNoNumberSkipsOnlyItsOwnStep) {
  form.Image2.SetLeft(0);
  form.Label19.SetCaption("lots");
  form.Label18.SetCaption("");

  Fire();

  EXPECT_EQ(form.Label19.Caption(), "lots");
  EXPECT_EQ(form.Label18.Caption(), "");
  EXPECT_EQ(form.Label1.Caption(), "-1");
  EXPECT_EQ(form.Image7.Top(), 1);
  EXPECT_TRUE(form.Timer1.Enabled());
}

TEST_F(FiringTest, WithEffectsOffBothSoundRequestsNameNoFile) {
  h.program.vars.ShotSoundFile.clear();
  h.program.vars.HitSoundFile.clear();
  form.Image1.SetLeft(6000);
  form.Image2.SetLeft(6000);

  Fire();

  EXPECT_EQ(h.platform.sounds, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(form.Label1.Caption(), "10");
}

struct ReturnCase {
  float r, window_width, expected_left;
};

const ReturnCase kReturnCases[] = {
    {0.5f, 12000, 5445},
    {0.05f, 12000, 600},  // 45 lies left of one width and moves right by one
    {0, 12000, 0},        // -555 likewise
    {0.99f, 12000, 11325},
    // Exact binary fractions of 16384 put the Left right on the width: only below it moves.
    {1110.0f / 16384, 16384, 555},
    {1109.0f / 16384, 16384, 1109},
};

TEST(ReturnedEnemyLeft, SpreadsOverTheWindowAndMovesTheLeftmostWidthRight) {
  for (const ReturnCase& c : kReturnCases) {
    SCOPED_TRACE(::testing::Message() << "r " << c.r << ", W " << c.window_width);
    EXPECT_FLOAT_EQ(ReturnedEnemyLeft(c.r, c.window_width, 555), c.expected_left);
  }
}

class FiringOn800PixelsTest : public FiringTest {
 protected:
  FiringOn800PixelsTest() : FiringTest(800) {}
};

TEST_F(FiringOn800PixelsTest, EachHitPlacesTheEnemyByTheGeneratorsNextNumber) {
  ASSERT_EQ(form.Width(), 12000);
  // r x 12000 - 555 for the generator's first three draws, 11837123, 8949370 and 9722709
  // over 2^24, as single-precision numbers.
  const float kLefts[] = {7911.5703125f, 5846.08837890625f, 6399.2236328125f};
  form.Image1.SetLeft(6000);
  for (const float left : kLefts) {
    SCOPED_TRACE(left);
    form.Image2.SetLeft(6000);
    Fire();
    EXPECT_EQ(form.Image2.Left(), left);
  }
}

}  // namespace
}  // namespace game

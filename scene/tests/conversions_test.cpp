// Number <-> text conversions, rounding and the random sequence, against the game's own values.
#include "scene/conversions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/errors.h"
#include "scene/random.h"

namespace scene {
namespace {

// Gives the number of the RuntimeError the call throws, or 0 if it returns normally. Other
// exceptions pass through and fail the test. The parameter is a plain function pointer, so the
// lambdas handed in cannot capture anything.
int ErrorNumberOf(void (*call)()) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

TEST(TextToNumber, ReadsWhatTheGameWrites) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"0", 0},        {"100", 100},        {"-26", -26},   {" 10 ", 10},
               {"+7", 7},       {"0.5", 0.5},        {".5", 0.5},    {"105.8321", 105.8321},
               {"1E+20", 1e20}, {"1.5E-05", 1.5e-5}, {"2.5e3", 2500}};
  // The text is streamed into the message so that a failing row names itself.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << c.text;
}

// Ties go to the even neighbour: 104.5 gives 104 but 105.5 gives 106, where rounding halves up
// would give 105 for the first. 105.8321 is no tie and simply goes to the nearest.
TEST(TextToNumber, LongRoundsHalvesToEven) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"105.8321", 106}, {"104.5", 104}, {"105.5", 106}, {"0.5", 0},  {"2.5", 2},
               {"3.5", 4},        {"-2.5", -2},   {"87.5", 88},   {"86.5", 86}};
  for (const auto& c : cases) EXPECT_EQ(TextToLong(c.text), c.value) << c.text;
}

// 13 stands for text that is not a number, 6 for a number out of range. The C library's strtod
// accepts "inf" and "0x10", yet both must be refused here. 3000000000 fits a double but exceeds
// the Long limit of 2147483647.
TEST(TextToNumber, FailuresCarryTheirErrorNumbers) {
  EXPECT_EQ(ErrorNumberOf([] { TextToDouble(""); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { TextToDouble("abc"); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { TextToDouble("1.2.3"); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { TextToDouble("inf"); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { TextToDouble("0x10"); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { TextToDouble("1E999"); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { TextToLong("3000000000"); }), 6);
}

// The last row has eighteen digits, so the fifteenth is rounded up from 5 to 6 and an exponent
// carries the size. Negative zero loses its sign.
TEST(NumberToText, DoubleUsesFifteenDigitsAndNoTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{10, "10"},
               {-26, "-26"},
               {0, "0"},
               {-0.0, "0"},
               {0.5, "0.5"},
               {-1, "-1"},
               {1.0 / 3, "0.333333333333333"},
               {1e20, "1E+20"},
               {123456789012345678.0, "1.23456789012346E+17"}};
  for (const auto& c : cases) EXPECT_EQ(DoubleToText(c.value), c.text);
}

// The products are formed in double and narrowed to float before printing: 0.7055475 * 150 is
// about 105.83213, which seven digits show as 105.8321.
TEST(NumberToText, SingleUsesSevenDigitsAfterRoundingToSingle) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{static_cast<float>(0.7055475f * 150.0), "105.8321"},
               {static_cast<float>(0.533424f * 75.0), "40.0068"},
               {static_cast<float>(0.01401764f * 150.0), "2.102646"},
               {14, "14"},
               {0.00005f, "5E-05"}};
  for (const auto& c : cases) EXPECT_EQ(SingleToText(c.value), c.text);
}

// Holds for values that fifteen digits can express. One third would not qualify, as its text stops
// after fifteen threes.
TEST(NumberToText, WrittenNumbersReadBackUnchanged) {
  for (double v : {0.0, 10.0, -26.0, 1234567.0, 0.5, 1e20, 1.5e-5}) {
    EXPECT_DOUBLE_EQ(TextToDouble(DoubleToText(v)), v);
  }
  EXPECT_EQ(LongToText(-12), "-12");
  EXPECT_EQ(LongToText(1024), "1024");
}

// The range is checked on the rounded value: 32767.4 becomes 32767 and fits, while 32767.5 is a
// tie that goes to the even 32768 and overflows.
TEST(Rounding, HalvesGoToEvenAndRangesOverflow) {
  EXPECT_EQ(RoundToInteger(6389.5), 6390);
  EXPECT_EQ(RoundToInteger(6390.5), 6390);
  EXPECT_EQ(RoundToInteger(-2.5), -2);
  EXPECT_EQ(RoundToInteger(254.5), 254);
  EXPECT_EQ(RoundToInteger(32767.4), 32767);
  EXPECT_EQ(ErrorNumberOf([] { RoundToInteger(32767.5); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { RoundToInteger(-32769); }), 6);
  EXPECT_EQ(RoundToLong(-2147483648.0), -2147483647 - 1);
  EXPECT_EQ(ErrorNumberOf([] { RoundToLong(2147483647.5); }), 6);
}

TEST(Rounding, IntegerDivisionRoundsOperandsThenCutsTowardZero) {
  EXPECT_EQ(IntegerDivide(12779, 2), 6389);
  EXPECT_EQ(IntegerDivide(15360, 2), 7680);
  EXPECT_EQ(IntegerDivide(-7, 2), -3);
  EXPECT_EQ(IntegerDivide(7.5, 2), 4);  // 7.5 rounds to 8 first
  EXPECT_EQ(ErrorNumberOf([] { IntegerDivide(1, 0.4); }), 11);
}

// Compared as seven-digit text and in order, so a change to the generator's constants or its
// starting state shows up here.
TEST(RandomNumbers, EveryRunDrawsTheSameSequence) {
  const char* expected[] = {"0.7055475", "0.533424",   "0.5795186", "0.2895625", "0.301948",
                            "0.7747401", "0.01401764", "0.7607236", "0.81449",   "0.7090379"};
  Random random;
  for (const char* text : expected) EXPECT_EQ(SingleToText(random.Next()), text);
}

// A float holds each 24-bit state exactly, so scaling back must give a whole number. The largest
// result is 16777215 / 16777216, still below 1. ASSERT stops at the first bad draw instead of
// reporting thousands.
TEST(RandomNumbers, ValuesStayInTheUnitIntervalOnTheTwentyFourBitGrid) {
  Random random;
  for (int i = 0; i < 100000; ++i) {
    const float r = random.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ASSERT_EQ(r * 16777216.0f, std::floor(r * 16777216.0f));
  }
}

}  // namespace
}  // namespace scene

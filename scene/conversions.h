// The number <-> text conversions and integer arithmetic every numeric caption goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scene {

// Reads a decimal number: blanks, sign, digits, fraction, exponent, blanks. Else type mismatch.
double TextToDouble(std::string_view text);
// TextToDouble then RoundToLong.
std::int32_t TextToLong(std::string_view text);

// 15 significant digits, no trailing zeros, no separator for whole numbers.
std::string DoubleToText(double value);
// The value rounded to single precision, then written with 7 significant digits.
std::string SingleToText(float value);
std::string LongToText(std::int32_t value);

// Nearest whole number, halves to even; overflow error outside the target range.
std::int16_t RoundToInteger(double value);
std::int32_t RoundToLong(double value);

// a \ b: both rounded to whole numbers first, the quotient cut toward zero.
std::int32_t IntegerDivide(double a, double b);

}  // namespace scene

// Conversions between numbers and caption text, with the game's rounding and error rules.
#include "scene/conversions.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "scene/errors.h"

namespace scene {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the number's shape by hand: strtod alone would accept "inf", "nan" and hex forms.
bool IsDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == s.size();
}

// printf's %G in the C locale, tidied to the game's form ("1E+20", "-26", "0.5").
std::string FormatSignificant(double value, int digits) {
  if (value == 0) return "0";  // also turns -0 into "0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  std::string text = buffer;
  const std::size_t exponent = text.find('E');
  std::string mantissa = text.substr(0, exponent);
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return exponent == std::string::npos ? mantissa : mantissa + text.substr(exponent);
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) throw Overflow();
  return std::nearbyint(value);  // the default rounding mode sends halves to even
}

}  // namespace

double TextToDouble(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!IsDecimalNumber(text)) throw TypeMismatch();
  // strtod in the C locale (the program never changes it): "." is the separator both ways.
  const std::string number(text);
  errno = 0;
  const double value = std::strtod(number.c_str(), nullptr);
  if (errno == ERANGE && std::abs(value) > 1) throw Overflow();
  return value;
}

std::int32_t TextToLong(std::string_view text) {
  return RoundToLong(TextToDouble(text));
}

std::string DoubleToText(double value) {
  return FormatSignificant(value, 15);
}

std::string SingleToText(float value) {
  return FormatSignificant(value, 7);
}

std::string LongToText(std::int32_t value) {
  return std::to_string(value);
}

std::int16_t RoundToInteger(double value) {
  const double rounded = RoundHalfEven(value);
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max())
    throw Overflow();
  return static_cast<std::int16_t>(rounded);
}

std::int32_t RoundToLong(double value) {
  const double rounded = RoundHalfEven(value);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max())
    throw Overflow();
  return static_cast<std::int32_t>(rounded);
}

std::int32_t IntegerDivide(double a, double b) {
  const std::int64_t dividend = RoundToLong(a);
  const std::int64_t divisor = RoundToLong(b);
  if (divisor == 0) throw DivisionByZero();
  const std::int64_t quotient = dividend / divisor;  // C++ division already cuts toward zero
  if (quotient > std::numeric_limits<std::int32_t>::max()) throw Overflow();
  return static_cast<std::int32_t>(quotient);
}

}  // namespace scene

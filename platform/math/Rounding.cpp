/*
 * Rounds doubles to whole numbers or decimal places under either midpoint rule. The digit
 * overloads check the range, scale up, and pass the scaled value to the mode overload, which picks
 * the floor-based half-to-even path or the modf-based one.
 */
#include "platform/math/Rounding.h"

#include <cmath>
#include <stdexcept>

namespace plat::Math {
namespace {

constexpr int kMaxRoundingDigits = 15;
constexpr double kRoundLimit = 1e16;
constexpr double kPowersOf10[kMaxRoundingDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double roundAwayFromZero(double value) {
  double whole = 0;
  // modf truncates towards zero and the fraction takes the sign of value, so -2.5 splits into -2
  // and -0.5 and then steps to -3.
  const double fraction = std::modf(value, &whole);
  if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1.0 : -1.0;
  return whole;
}

}  // namespace

double Round(double value) {
  // 2^52 and beyond have no fraction; NaN and the infinities pass through.
  if (!(std::fabs(value) < 4503599627370496.0)) return value;
  const double down = std::floor(value);
  const double rest = value - down;  // exact below 2^52
  double result = down;
  // A tie moves up only from an odd floor: 2.5 stays at 2, while -2.5 has floor -3 and goes to -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) result = down + 1.0;
  // For -0.4 the floor is -1 and the rest 0.6, giving +0; the sign has to be put back here.
  return std::copysign(result, value);
}

double Round(double value, MidpointRounding mode) {
  return mode == MidpointRounding::ToEven ? Round(value) : roundAwayFromZero(value);
}

double Round(double value, int digits) { return Round(value, digits, MidpointRounding::ToEven); }

double Round(double value, int digits, MidpointRounding mode) {
  if (digits < 0 || digits > kMaxRoundingDigits) {
    throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive.");
  }
  // NaN fails this comparison as well, so it is returned as it came.
  if (std::fabs(value) < kRoundLimit) {
    const double power10 = kPowersOf10[digits];
    value *= power10;
    value = Round(value, mode);
    value /= power10;
  }
  return value;
}

}  // namespace plat::Math

#pragma once
// Rounding of doubles to whole numbers and to decimal places, with the
// midpoint rules of the original platform's library.
namespace plat::Math {

enum class MidpointRounding { ToEven, AwayFromZero };

// Nearest whole number, halves to even (2.5 -> 2, -3.5 -> -4); the sign of a
// zero result is kept (-0.4 -> -0).
double Round(double value);
double Round(double value, MidpointRounding mode);

// Scales by 10^digits, rounds, scales back, all in double: so 1.005 to two
// digits gives 1 even away from zero, because 1.005 * 100 is
// 100.49999999999999. Values of
// magnitude 1e16 or more come back unchanged. Throws std::out_of_range when
// digits is outside 0..15.
double Round(double value, int digits);
double Round(double value, int digits, MidpointRounding mode);

}  // namespace plat::Math

#include "core/contents/PriceRanges.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace {

// Rounds a price up to whole coins. A range with a zero divisor or extreme
// coefficients gives a value no coin count can hold: it is clamped (never
// converted out of range) and a NaN costs nothing, with a warning.
std::int32_t wholeCoins(double price) {
  if (std::isnan(price)) {
    plat::log::warning("contents.xml: a price range gives no number (is its range 0?); the price is 0");
    return 0;
  }
  const double up = std::ceil(price);
  if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(up);
}

// In the row's own precision and in this order: d = v - min; d + 1; a * d; / range; b +.
template <class T, class Amount>
std::int32_t costOf(const T& r, Amount v) {
  if (v <= 0) return 0;
  Amount p = v - r.rangeMin;
  p = p + Amount{1};
  p = r.a * p;
  p = p / r.range;
  p = r.b + p;
  return wholeCoins(static_cast<double>(p));
}

template <class T>
std::string describe(const T& r) {
  return fmt::format("rangeMin:{}, rangeMax:{}, range:{} a:{}, b:{} costMax:{}", r.rangeMin, r.rangeMax, r.range, r.a,
                     r.b, r.costMax);
}

template <class T>
plat::refl::Fields<T> rangeFields(const char* name) {
  return plat::refl::Fields<T>(name)
      .field("rangeMin", &T::rangeMin)
      .field("rangeMax", &T::rangeMax)
      .field("range", &T::range)
      .field("a", &T::a)
      .field("b", &T::b)
      .field("costMax", &T::costMax);
}

}  // namespace

const plat::refl::Fields<TimeCost>& TimeCost::fields() {
  static const plat::refl::Fields<TimeCost> f = rangeFields<TimeCost>("TimeCost");
  return f;
}

const plat::refl::Fields<ResCost>& ResCost::fields() {
  static const plat::refl::Fields<ResCost> f = rangeFields<ResCost>("ResCost");
  return f;
}

std::int32_t TimeCost::getCost(float seconds) const { return costOf(*this, seconds); }
std::string TimeCost::ToString() const { return describe(*this); }
std::int32_t ResCost::getCost(double amount) const { return costOf(*this, amount); }
std::string ResCost::ToString() const { return describe(*this); }

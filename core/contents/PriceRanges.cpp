#include "core/contents/PriceRanges.h"

namespace {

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

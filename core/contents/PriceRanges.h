#pragma once
// One price range of "contents.xml": amounts from rangeMin to rangeMax (both
// included) cost b + a * (amount - rangeMin + 1) / range coins, rounded up.
// TimeCost holds 32-bit floats (remaining times), ResCost 64-bit (resources).
#include "platform/refl/Fields.h"

struct TimeCost {
  float rangeMin = 0;
  float rangeMax = 0;
  float range = 0;
  float a = 0;
  float b = 0;
  float costMax = 0;  // read from the file; takes no part in the price

  static const plat::refl::Fields<TimeCost>& fields();
};

struct ResCost {
  double rangeMin = 0;
  double rangeMax = 0;
  double range = 0;
  double a = 0;
  double b = 0;
  double costMax = 0;

  static const plat::refl::Fields<ResCost>& fields();
};

#pragma once
// One price range of "contents.xml": amounts from rangeMin to rangeMax (both
// included) cost b + a * (amount - rangeMin + 1) / range coins, rounded up.
// TimeCost holds 32-bit floats (remaining times), ResCost 64-bit (resources).
#include <cstdint>
#include <string>

#include "platform/refl/Fields.h"

struct TimeCost {
  float rangeMin = 0;
  float rangeMax = 0;
  float range = 0;
  float a = 0;
  float b = 0;
  float costMax = 0;  // read from the file; takes no part in the price

  bool inRange(float seconds) const { return rangeMin <= seconds && seconds <= rangeMax; }
  // The price in whole coins, computed in single precision; 0 for 0 s or less.
  std::int32_t getCost(float seconds) const;
  std::string ToString() const;

  static const plat::refl::Fields<TimeCost>& fields();
};

struct ResCost {
  double rangeMin = 0;
  double rangeMax = 0;
  double range = 0;
  double a = 0;
  double b = 0;
  double costMax = 0;

  bool inRange(std::int32_t amount) const {
    const double v = amount;
    return rangeMin <= v && v <= rangeMax;
  }
  // The price in whole coins, computed in double precision; 0 for 0 or less.
  std::int32_t getCost(double amount) const;
  std::string ToString() const;

  static const plat::refl::Fields<ResCost>& fields();
};

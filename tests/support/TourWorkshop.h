#pragma once
// What the tour's player holds for the equipment and colonize factory screens: one item
// of a line of two levels, not worn, with the crystal and material of its next level; a
// little of that material (short of what making a new item of the other line asks); the
// colonize factory building; and a colonize station in production there, started earlier.
#include <cstdint>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class TourWorkshop {
 public:
  static constexpr std::int16_t kColonizeFactory = 8001;  // the package's factory row, level 1
  static constexpr std::int16_t kItem = 10401;            // level 1; level 2 asks 200 crystal, 2 material
  static constexpr std::int32_t kItemUid = 501;
  static constexpr std::int16_t kMaterial = 3001;
  static constexpr std::int32_t kMaterialHeld = 2, kCrystal = 500;
  static constexpr std::int16_t kProducing = 1201;  // the second kind's origin row
  static constexpr std::int32_t kProducingUid = 2;
  // Two hours of a production of two and a half left, far past any walk.
  static constexpr std::int32_t kProduceLeft = 7200, kProduceTotal = 9000;

  static void add(SnapshotValues& s);
};

}  // namespace testing_support

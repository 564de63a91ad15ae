#pragma once
// Where a fleet stands on its cell, so that up to five fleets share one cell: the
// horizontal placement by its name ("01" to "05") and kind, and its hover height in y.
#include <cstdint>
#include <string_view>

#include "platform/math/Vector3.h"

class FleetOffset {
 public:
  FleetOffset() = delete;
  // Hover heights: attack fleets, colonize ships, the fleet named "05" of either kind.
  static constexpr float kAttackHeight = 20.0f;
  static constexpr float kColonizeHeight = 11.0f;
  static constexpr float kFifthHeight = 15.0f;

  // Any other name, or none, stands at the centre: (0, 0, 0).
  static plat::Vector3 SetOffset(std::string_view fname, std::int32_t ftype);
  // The same with y set to 0.
  static plat::Vector3 Horizontal(std::string_view fname, std::int32_t ftype);
};

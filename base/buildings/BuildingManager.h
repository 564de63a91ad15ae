#pragma once
// The least of the building manager: the building the building screen opens on (none: the whole station).
#include <memory>

#include "core/tables/rows/Buildings.h"

class BuildingManager {
 public:
  BuildingManager() = delete;
  static inline std::shared_ptr<Building> currentBuilding;
};

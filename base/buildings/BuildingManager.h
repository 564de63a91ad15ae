#pragma once
// The least of the building manager: the building the building screen opens on
// (none: the whole station) and whether a type's opening building is owned.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/tables/rows/Buildings.h"

class BuildingManager {
 public:
  BuildingManager() = delete;
  static inline std::shared_ptr<Building> currentBuilding;
  // The rule of which building opens a type; set by the building feature. Empty:
  // every type is open.
  static inline std::function<bool(std::int32_t buildingType)> missionRule;

  // True when the building that opens this type is owned.
  static bool CheckMission(std::int32_t buildingType) { return !missionRule || missionRule(buildingType); }
};

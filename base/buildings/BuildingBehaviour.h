#pragma once
// The least of a building model in the home station: its type, its record and
// its working effect, which shows while a job of its kind runs.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Behaviour.h"

class BuildingBehaviour : public plat::Behaviour {
 public:
  // Whether a job of the building type runs now (crystal or metal conversion for 6
  // and 7, research for 21, turret and guard work for 72, colony ships for 80); set
  // by the features that own the jobs. Empty: no job runs.
  static inline std::function<bool(std::int32_t buildingType)> jobRunning;

  std::int32_t buildingType = 0;
  std::shared_ptr<Building> m_building;
  // The working effect is on.
  bool workingEffect = false;

  void CheckWorkingEffect() { workingEffect = jobRunning && jobRunning(buildingType); }
};

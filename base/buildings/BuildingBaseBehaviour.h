#pragma once
// The least of a building base in the home station: the type it is bound to,
// the owned record it shows, its scene tag and the working effect of the model
// built on it.
#include <cstdint>
#include <memory>

#include "base/buildings/BuildingBehaviour.h"
#include "core/tables/rows/Buildings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class BuildingBaseBehaviour : public plat::Behaviour {
 public:
  // The base selected in the home scene, or none.
  static inline plat::Ref<BuildingBaseBehaviour> currentBaseBehaviour;

  std::int32_t bindType = 0;
  std::shared_ptr<Building> building;
  // The base's scene tag is shown.
  bool duiShown = false;
  plat::Ref<plat::GameObject> holo;

  // When the player owns a building of the base's type: takes that record and
  // places its model (the template named by the record's path, else an empty
  // model object) below the base. Does nothing without a player or such a building.
  void initPlayerBuilding();
  void showBaseDui(bool shown) { duiShown = shown; }
  // Refreshes the working effect of the model built on the base.
  void SetBehaviorEffect();
  void clearHOLO();
  // The model placed by initPlayerBuilding, or null.
  BuildingBehaviour* model() const { return model_.get(); }

 private:
  plat::Ref<BuildingBehaviour> model_;
};

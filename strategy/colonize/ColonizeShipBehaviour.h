#pragma once
// The least of the colony ship's scene behaviour that the home scene drives:
// its station record, thrusters, colliders and the hulks floating around it.
// The ship's battle, refinery and fleet work comes with the colonize feature.
#include <memory>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ColonizeShipBehaviour : public plat::Behaviour {
 public:
  // The shown colony ship whose hulks and dredgers are live, or none.
  static inline plat::Ref<ColonizeShipBehaviour> current;

  std::shared_ptr<ColonizeStation> colonizeStation;
  std::vector<plat::Ref<plat::GameObject>> debrisList;
  bool isMove = false;
  bool releasedDredgers = false;

  // Binds the station; thrusters off.
  void init(std::shared_ptr<ColonizeStation> station, bool releaseDredgers);
  // Switches every thruster below the ship on or off.
  void startThruster(bool on);
  // Switches every collider below the ship on or off.
  void setColliderEnable(bool on);
};

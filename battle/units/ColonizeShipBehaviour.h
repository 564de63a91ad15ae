#pragma once
// The least of the colony ship's scene behaviour that the home scene and the battle
// units drive: its station record, thrusters, colliders, the hulks floating around it,
// whether it charges toward the centre and whether it is low on life. The ship's
// battle, refinery and fleet work comes with the colonize feature.
#include <memory>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/phys/Collider.h"

class ColonizeShipBehaviour : public plat::Behaviour {
 public:
  // The shown colony ship whose hulks and dredgers are live, or none.
  static inline plat::Ref<ColonizeShipBehaviour> current;

  std::shared_ptr<ColonizeStation> colonizeStation;
  std::vector<plat::Ref<plat::GameObject>> debrisList;
  // The ship charges toward the centre.
  bool isMove = false;
  bool releasedDredgers = false;
  // Used by way finding only; normally disabled.
  plat::Ref<plat::phys::Collider> findWayCollider;

  // The station's life is below 80 % of its full life.
  bool LowHp() const { return colonizeStation && colonizeStation->CurrentLife() < colonizeStation->life * 0.8f; }

  // Binds the station; thrusters off.
  void init(std::shared_ptr<ColonizeStation> station, bool releaseDredgers);
  // Switches every thruster below the ship on or off.
  void startThruster(bool on);
  // Switches every collider below the ship on or off.
  void setColliderEnable(bool on);
};

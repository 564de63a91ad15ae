#include "battle/units/ColonizeShipBehaviour.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"

void ColonizeShipBehaviour::init(std::shared_ptr<ColonizeStation> station, bool releaseDredgers) {
  colonizeStation = std::move(station);
  releasedDredgers = releaseDredgers;
  startThruster(false);
}

void ColonizeShipBehaviour::startThruster(bool on) {
  for (auto* thruster : gameObject().GetComponentsInChildren<plat::phys::Thruster>(true)) thruster->setEnabled(on);
}

void ColonizeShipBehaviour::setColliderEnable(bool on) {
  for (auto* collider : gameObject().GetComponentsInChildren<plat::phys::Collider>(true)) collider->setEnabled(on);
}

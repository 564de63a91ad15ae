#include "battle/session/GroupBehaviour.h"

#include "battle/session/BattleManager.h"
#include "battle/units/ShipBehaviour.h"
#include "platform/phys/Rigidbody.h"
#include "ui/services/sound/SoundKit.h"

void GroupBehaviour::shipJump(ShipBehaviour& ship, const plat::Vector3& jumpTarget, float distance) {
  if (plat::phys::Rigidbody* body = ship.m_rig.get()) {
    body->setIsKinematic(false);
    body->setConstraints(plat::phys::kFreezeNone);
  }
  ship.changeCampColor((BattleManager::battleMode == BattleType::EVP) != ship.IsAttacker());
  plat::GameObject& object = ship.gameObject();
  object.SetActive(true);
  object.SetParent(nullptr, true);
  ship.transform().LookAt(jumpTarget);
  if (Ship* record = ship.ship(); record && !record->jumpSound.empty()) {
    SoundKit::playSound(ship.transform().position(), record->jumpSound);
  }
  ship.jump(distance);
}

#pragma once
// One hit: where, from which direction, how much (rewritten by hooks and effects), with
// which weapon and from which unit.
#include <memory>

#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class FightBehavior;

class HitEvent {
 public:
  HitEvent(const plat::Vector3& position, float damage, FightBehavior* releaser, std::shared_ptr<Weapon> weapon);

  void SetDirction(const plat::Vector3& direction) { m_dirction = direction; }

  plat::Vector3 m_hitPostion;
  plat::Vector3 m_dirction;
  float m_damageData = 0.0f;
  std::shared_ptr<Weapon> m_weapon;
  plat::Ref<FightBehavior> m_releaser;
  std::shared_ptr<Ship> m_ship;
};

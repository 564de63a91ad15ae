#pragma once
// A unit's weapon in its least form: its row and the shot notification that buffs
// listen to.
#include <cstdint>
#include <memory>

#include "battle/units/HookList.h"
#include "core/tables/rows/Weapon.h"

class WeaponBehaviour {
 public:
  explicit WeaponBehaviour(std::shared_ptr<Weapon> weapon) : m_weapon(std::move(weapon)) {}

  std::shared_ptr<Weapon> m_weapon;
  // Run after every shot, in registration order.
  HookList<void()> shotListeners;

  std::int32_t weaponType() const { return m_weapon ? m_weapon->attackType : 0; }
  // A shot was fired.
  void OnShoot() { shotListeners.Invoke(); }
};

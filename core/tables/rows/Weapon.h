#pragma once
// The weapon row: its attack type and the attack that buffs raise and reset, and the
// effect rows it carries, split by when they act.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/tables/Sample.h"
#include "core/tables/rows/BattleEffect.h"

class Weapon : public Row<Weapon> {
 public:
  static constexpr std::string_view kClassName = "Weapon";

  enum AttackType : std::int32_t { CANNON = 1, LASER = 2, MISSILE = 3, BlueMap = 5 };

  std::int32_t attackType = 0;
  std::int32_t cure = 0;
  // The base attack.
  float originAttack = 0.0f;
  // The multiplier last applied by AddAttack; 0 when none.
  float addAttackPercent = 0.0f;
  // Copies of the weapon's effect rows by trigger, in list order.
  std::vector<std::shared_ptr<BattleEffect>> AttackBuff;
  std::vector<std::shared_ptr<BattleEffect>> HitBuff;
  std::vector<std::shared_ptr<BattleEffect>> BeforeHitBuff;

  // The current attack: the stored value when set, else the base attack (then stored).
  float realAttack();
  void setRealAttack(float attack) { realAttack_ = attack; }
  // Raises the attack to originAttack x multiplier when the multiplier is above the one
  // applied; never lowers it.
  void AddAttack(float multiplier);
  // The multiplier cleared, the attack back to the base attack.
  void ResetAttack();

 private:
  float realAttack_ = 0.0f;
};

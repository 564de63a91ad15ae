#include "core/tables/rows/Weapon.h"

float Weapon::realAttack() {
  if (realAttack_ == 0.0f) realAttack_ = originAttack;
  return realAttack_;
}

void Weapon::AddAttack(float multiplier) {
  if (multiplier <= addAttackPercent) return;
  addAttackPercent = multiplier;
  realAttack_ = originAttack * multiplier;
}

void Weapon::ResetAttack() {
  addAttackPercent = 0.0f;
  realAttack_ = originAttack;
}

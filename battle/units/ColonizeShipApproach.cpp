// The colony ship's approach in battle: it closes in on the centre step by step, dragging
// the units it brought along, until it stands within the stop distance.
#include <cmath>

#include "battle/units/GuardBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"

void ColonizeShipBehaviour::C_FixedUpdate() {
  ColonizeFight::C_FixedUpdate();
  FormationMove();
}

void ColonizeShipBehaviour::StartMove() {
  const float step = CommonSetting::Tuning().殖民舰对冲飞行速度;
  plat::Vector3 position = transform().position();
  // A positive z shrinks and any other z grows, so both sides close in on 0: with a step of 2, z
  // 30 becomes 28 and z -30 becomes -28.
  position.z += position.z > 0.0f ? -step : step;
  transform().setPosition(position);
}

void ColonizeShipBehaviour::FormationMove() {
  if (BattleManager::colonizeState == ColonizeAttackState::None || !isMove) return;
  const float stop = CommonSetting::Tuning().殖民舰飞停距中心点距离;
  // Standing exactly at the stop distance counts as arrived, so neither the ship nor its followers
  // step.
  if (std::abs(transform().position().z) - stop <= 0.0f) return;
  StartMove();
  if (ColonizeFightFactory::refineryStartMove) {
    for (const auto& entry : fightBuildings) {
      FightBehavior* refinery = entry.get();
      if (refinery && !refinery->IsDead()) ColonizeFightFactory::refineryStartMove(*refinery);
    }
  }
  for (const auto& entry : fightShips) {
    ShipBehaviour* ship = entry.get();
    if (ship && !ship->IsDead()) ship->StartMove();
  }
  for (const auto& entry : fightGuards) {
    GuardBehaviour* guard = entry.get();
    if (guard && !guard->IsDead()) guard->StartMove();
  }
  // Measured again after the step, so arrival is handled in the same call: with a stop of 10 and a
  // step of 2, z 11 becomes 9, isMove turns false and the living ships lose colonizeFly. Later
  // calls then return at the first check.
  isMove = std::abs(transform().position().z) - stop > 0.0f;
  if (isMove) return;
  for (const auto& entry : fightShips) {
    ShipBehaviour* ship = entry.get();
    if (ship && !ship->IsDead()) ship->colonizeFly = false;
  }
}

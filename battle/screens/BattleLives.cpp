/*
 * Sends the current life values of a battle that shares them, as one pass behind a single check:
 * units first, then the defending colonize ship, then the attacking one.
 */
#include "battle/screens/BattleLives.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/units/FightBehavior.h"
#include "player/map/Slg.h"

namespace {

void sendColonizeLife(const plat::Ref<plat::Behaviour>& ship, bool attacks) {
  // The cast of a null pointer gives null, so an absent ship, another behaviour type and a missing
  // record all end in sending nothing.
  auto* unit = dynamic_cast<FightBehavior*>(ship.get());
  const Fightable* record = unit ? unit->GetFightable() : nullptr;
  if (record) MapWarBattles::SendSynColonizeHp(record->CurrentLife(), attacks);
}

}  // namespace

bool BattleSendsLives() {
  return Slg::instance().InSlg() || BattleManager::battleMode == BattleType::BOSS_BATTLE;
}

void SendBattleLives() {
  if (!BattleSendsLives()) return;
  MapWarBlood::SendSLGBlood();
  sendColonizeLife(BattleSceneBehaviour::defenderColonizeShip, false);
  sendColonizeLife(BattleSceneBehaviour::attackColonizeShip, true);
}

#include "battle/session/BattleManager.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/fightlog/FightLog.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "player/GameRequests.h"
#include "player/PlayerTimers.h"

TimeEvent& PvpCountDown::InitEvent(std::int32_t timer, std::int32_t alltime) {
  timeOverAction = [] {};
  return TimeEvent::InitEvent(timer, alltime);
}

bool BattleManager::InStudy() {
  switch (battleMode) {
    case BattleType::STUDY:
    case BattleType::Drill:
    case BattleType::RANK:
    case BattleType::AtkFleet_Drill:
    case BattleType::RANK_COLONIZE_ATK_COLONIZE:
    case BattleType::BOSS_BATTLE:
      return true;
    default:
      return false;
  }
}

bool BattleManager::InAtkFleet() {
  return battleMode == BattleType::SLG_ATTACK_FORMATION || battleMode == BattleType::AtkFleet_Drill;
}

plat::Vector3 BattleManager::GetColonizeShipPos(bool attacks, const plat::Vector3& point) {
  const CommonSetting* settings = CommonSetting::Ins();
  float distance = settings ? float(settings->殖民舰开始距中心点距离) : 0.0f;
  float sign = 0.0f;
  switch (colonizeState) {
    case ColonizeAttackState::ColonizeAttack: sign = 1.0f; break;
    case ColonizeAttackState::DoubleColonizeAttack: sign = attacks ? 1.0f : -1.0f; break;
    case ColonizeAttackState::ColonizeDefend: sign = -1.0f; break;
    case ColonizeAttackState::None: break;
  }
  return {point.x, point.y, point.z + sign * distance};
}

void BattleManager::SendBattleData(std::int32_t atkKind, std::shared_ptr<Ship> atkShip, std::int32_t defKind,
                                   std::shared_ptr<Fightable> defRecord, bool atkDie) {
  BattleDataRecord data;
  data.atkKind = atkKind;
  data.atkShip = std::move(atkShip);
  data.defKind = defKind;
  data.defRecord = std::move(defRecord);
  data.atkDie = atkDie;
  FightLog::Send(data);
  battleData.push_back(std::move(data));
}

void BattleManager::SendBattleData(std::int32_t atkKind, std::shared_ptr<Weapon> weapon, std::int32_t defKind,
                                   std::shared_ptr<Fightable> defRecord) {
  BattleDataRecord data;
  data.form = BattleDataRecord::Form::TacticsKill;
  data.atkKind = atkKind;
  data.weapon = std::move(weapon);
  data.defKind = defKind;
  data.defRecord = std::move(defRecord);
  FightLog::Send(data);
  battleData.push_back(std::move(data));
}

void BattleManager::SendBattleData(std::int32_t kind, std::shared_ptr<Ship> ship, bool attacks) {
  BattleDataRecord data;
  data.form = BattleDataRecord::Form::SelfDestruct;
  data.atkKind = kind;
  data.atkShip = std::move(ship);
  data.atkDie = attacks;
  FightLog::Send(data);
  battleData.push_back(std::move(data));
}

void BattleManager::sendFlagshipDie() {
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(3006, 12, false);
}

void BattleManager::sendTurretDie(std::int32_t index, bool attacks) {
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(3006, 9, false, [index, attacks](Corvane::Net::ByteBuffer& b) {
    b.writeByte_(static_cast<std::uint8_t>(index));
    b.writeBool(attacks);
  });
}

void BattleManager::sendGuardDie(std::int32_t uid, bool attacks) {
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(3006, 25, false, [uid, attacks](Corvane::Net::ByteBuffer& b) {
    b.writeInt(uid);
    b.writeBool(attacks);
  });
}

void BattleManager::SendShipDie(const ShipBehaviour& ship, bool attacker, std::int32_t form) {
  if (BattleSceneBehaviour::inReplayMode) return;
  ShipDieRecord death;
  death.index = static_cast<std::int32_t>(shipDeaths.size());
  death.camp = static_cast<std::int32_t>(ship.battleCamp());
  death.attacker = attacker;
  death.form = form;
  if (form == 2) {
    death.formationUid = ship.formationUid;
  } else {
    death.bldType = ship.bldType;
    if (const CombatUnit* cell = ship.formationUnit.get()) {
      death.h = cell->m_H;
      death.l = cell->m_L;
      death.w = cell->m_W;
    }
    if (const Ship* row = ship.ship()) death.shipType = row->type;
    death.position = ship.transform().position();
    if (BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get()) {
      death.position = scene->transform().InverseTransformPoint(death.position);
    }
  }
  FightLog::SendShipDie(death);
  shipDeaths.push_back(death);
}

void BattleManager::RestartPvpCountDown(std::int32_t seconds) {
  if (pvpCountDownEvent) StopTimer(pvpCountDownEvent);
  pvpCountDownEvent = std::make_shared<PvpCountDown>();
  pvpCountDownEvent->InitEvent(seconds, seconds);
}

void BattleManager::ResetForTests() {
  slgLimitLevel = rankLimitLevel = soloLimitLevel = 0;
  isOpenColoAttack = false;
  slgBattlePrepareTime = 0;
  pvpTips.clear();
  if (pvpCountDownEvent) StopTimer(pvpCountDownEvent);
  pvpCountDownEvent.reset();
  isSlg = isDrill = false;
  currentShip.reset();
  sceneState = BattleState::BATTLE_END;
  battleMode = BattleType::NONE;
  colonizeState = ColonizeAttackState::None;
  battleRemainTime = 0.0f;
  CanShowHp = canSetFire = isTranslating = false;
  battleData.clear();
  shipDeaths.clear();
  shareColoMsg.reset();
}

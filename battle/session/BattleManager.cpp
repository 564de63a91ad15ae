/*
 * Works on process-wide static state that the rest of the session reads directly. It classifies
 * the battle mode, seeds the random generators, answers for the attacker's formations, and turns
 * unit deaths into fight-log records or 3006 requests. The handlers that ready a battle in
 * BattleManagerReplies.cpp call SeedBattle before they read the sides, and the queries here then
 * work on the sides those handlers stored. Death reports check the replay flag first, while the
 * SendBattleData overloads hand their record to the fight log without that check.
 */
#include "battle/session/BattleManager.h"
#include "battle/session/BattleEndDigest.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSides.h"
#include "battle/session/StateHash.h"
#include "battle/session/fightlog/FightLog.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/RandomNew.h"
#include "core/boot/GameComponent.h"
#include "platform/render/Camera.h"
#include "platform/sim/BattleRandom.h"
#include "player/Player.h"
#include "player/fleets/CombatUnit.h"
#include "player/fleets/Formation.h"
#include "player/map/Slg.h"
#include "ui/shell/UIManager.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "player/GameRequests.h"
#include "player/PlayerTimers.h"

// The action is replaced before the base class gets the times, so an action set earlier is lost on
// every call.
TimeEvent& PvpCountDown::InitEvent(std::int32_t timer, std::int32_t alltime) {
  timeOverAction = [] {};
  return TimeEvent::InitEvent(timer, alltime);
}

namespace {

// The battle-only engine generator of the battle being readied or run.
plat::sim::BattleRandom& battleRandom() {
  // Built on first use and kept until the process ends. SeedBattle assigns a new value into this
  // same object, so the pointer it registers with the engine stays valid from battle to battle.
  static plat::sim::BattleRandom generator;
  return generator;
}

}  // namespace

const char* BattleTypeName(BattleType type) {
  switch (type) {
    case BattleType::NONE: return "NONE";
    case BattleType::PVP: return "PVP";
    case BattleType::PVE: return "PVE";
    case BattleType::REVENGE: return "REVENGE";
    case BattleType::STUDY: return "STUDY";
    case BattleType::SLG: return "SLG";
    case BattleType::SLG_ATTACK_FORMATION: return "SLG_ATTACK_FORMATION";
    case BattleType::GUIDE_REPORT: return "GUIDE_REPORT";
    case BattleType::Drill: return "Drill";
    case BattleType::RANK: return "RANK";
    case BattleType::EVP: return "EVP";
    case BattleType::AtkFleet_Drill: return "AtkFleet_Drill";
    case BattleType::GalaxyBattle: return "GalaxyBattle";
    case BattleType::RANK_COLONIZE_ATK_COLONIZE: return "RANK_COLONIZE_ATK_COLONIZE";
    case BattleType::BOSS_BATTLE: return "BOSS_BATTLE";
  }
  // BATTLE_READY_OVER casts an integer from the reply to BattleType, so a number without an
  // enumerator, such as 10, can reach this line.
  return "UNKNOWN";
}

// The two sides, the colonize state and the timers keep their values here; ResetForTests clears
// those as well.
void BattleManager::UnInitialize() {
  currentShip.reset();
  battleMode = BattleType::NONE;
  sceneState = BattleState::BATTLE_END;
  if (battleSessionHooks().automaticCombatOff) battleSessionHooks().automaticCombatOff();
}

// The index is stored before the broadcast, so a listener that calls GetSelFormation already gets
// the new formation. A negative index is accepted and means that no formation is selected.
void BattleManager::SelectFleetIndex(std::int32_t index) {
  m_selectFleetIndex = index;
  Messenger::Broadcast(EGameEvent::E_OnSelectFleet, index);
}

IManager* BattleManager::corpsManager() {
  // A failed lookup leaves the pointer null, so the next call searches the registry again.
  if (!m_corpsManager) m_corpsManager = GeneralManager::FindManager("CorpsManager");
  return m_corpsManager;
}

void BattleManager::pveNeedShare(bool value) {
  // On another account channel a true is dropped, so pveNeedShare() can read false right after
  // pveNeedShare(true).
  _needSHare = value && GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm;
}

bool BattleManager::isOpenColoAttack() {
  // With the switch on, level 14 gives false and level 15 gives true; without a player the answer
  // is false.
  return m_isOpenColoAttack && Player::player && Player::player->Level() >= 15;
}

// The mode queries overlap: SLG_ATTACK_FORMATION answers true here and in InAtkFleet, while
// AtkFleet_Drill does so in InDrill, InStudy and InAtkFleet.
bool BattleManager::InSlg() { return battleMode == BattleType::SLG || battleMode == BattleType::SLG_ATTACK_FORMATION; }

bool BattleManager::InDrill() { return battleMode == BattleType::Drill || battleMode == BattleType::AtkFleet_Drill; }

// Asks the map model and not battleMode, so the answer can differ from this class's own InSlg().
bool BattleManager::CanShowHp() { return Slg::instance().InSlg(); }

bool BattleManager::InPve() { return battleMode == BattleType::PVE || battleMode == BattleType::EVP; }

std::shared_ptr<Formation> BattleManager::GetSelFormation() {
  // The initial index of -1 stops here; an index past the last formation is left to FormationAt.
  if (!m_attacker || m_selectFleetIndex < 0) return nullptr;
  return BattleSide::FormationAt(*m_attacker, m_selectFleetIndex);
}

std::int32_t BattleManager::GetSelFormationShipRemain() { return GetFormationShipRemain(m_selectFleetIndex); }

std::int32_t BattleManager::GetFormationShipRemain(std::int32_t fleetIndex) {
  if (!m_attacker || fleetIndex < 0) return 0;
  std::shared_ptr<Formation> formation = BattleSide::FormationAt(*m_attacker, fleetIndex);
  // A 0 does not tell a formation without ships from one that does not exist.
  return formation ? formation->GetRemainShipCount() : 0;
}

// Without an attacker or that formation the call does nothing, and the caller gets no sign of it.
void BattleManager::SetFormationMasterMode(std::int32_t fleetIndex, bool isMasterMode) {
  if (!m_attacker || fleetIndex < 0) return;
  if (std::shared_ptr<Formation> formation = BattleSide::FormationAt(*m_attacker, fleetIndex)) {
    formation->IsMasterMode(isMasterMode);
  }
}

bool BattleManager::GetSelFormationMasterMode() {
  std::shared_ptr<Formation> formation = GetSelFormation();
  return formation && formation->IsMasterMode();
}

bool BattleManager::CheckFleetSendOver() {
  return m_attacker && BattleSide::SendOver(*m_attacker);
}

void BattleManager::ResetDriveShipGuide(bool rest) {
  driveShipguide1 = driveShipguide2 = driveShipguide3 = driveShipguide4 = rest;
}

// Both generators start from the same number, and a second call restarts both sequences.
void BattleManager::SeedBattle(std::int32_t seed) {
  RandomNew::seed(seed);
  // The step hashes count the draws of this battle, so a replay in a later process state
  // hashes alike.
  RandomNew::ResetDrawCount();
  // The cast wraps a negative seed: -1 becomes 4294967295.
  battleRandom() = plat::sim::BattleRandom(static_cast<std::uint32_t>(seed));
  plat::sim::SetRunningBattleRandom(&battleRandom());
}

bool BattleManager::ObjIsInView(const plat::Vector3& position) {
  const plat::Camera* camera = plat::Camera::main();
  if (!camera) return false;
  const plat::Vector3 from = camera->transform().position();
  const plat::Vector3 direction = (position - from).normalized();
  // A point behind the camera can still project to coordinates between 0 and 1, so it is ruled out
  // before the viewport test. A point exactly sideways has a dot product of 0 and is rejected too.
  if (plat::Vector3::Dot(camera->transform().forward(), direction) <= 0.0f) return false;
  const plat::Vector3 viewport = camera->WorldToViewportPoint(position);
  // The edges count as inside: x = 1.0 passes and x = 1.01 does not. Depth is not tested, so
  // distance alone never hides a point.
  return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

void BattleManager::SwitchToPVE(BattleType type, std::int16_t sid) {
  // The mode is set before the panel opens, and also when there is no UIManager.
  battleMode = type;
  if (Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance()) {
    // The any holds an std::int16_t, and a reader has to cast it to exactly that type.
    panels->Enter(Corvane::UI::UiTag::StarMap, {std::any(sid)});
  }
}

// Wider than the STUDY mode itself: the two drills, the two RANK modes and BOSS_BATTLE count as
// well, while REVENGE and GalaxyBattle do not.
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
  // The settings' value, or its default without a live settings object (the stations
  // would stand at the centre and never start their approach).
  const float distance = float(CommonSetting::Tuning().殖民舰开始距中心点距离);
  // With a distance of 100 and a point at z = 5, ColonizeAttack gives 105 and ColonizeDefend gives
  // -95 for either side. DoubleColonizeAttack gives the attacker 105 and the other side -95, and
  // None leaves 5. Only the double attack looks at attacks.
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
  // The form stays at its default, Kill. The two overloads below have to set theirs, because the
  // form decides how the other fields are to be read.
  BattleDataRecord data;
  data.atkKind = atkKind;
  data.atkShip = std::move(atkShip);
  data.defKind = defKind;
  data.defRecord = std::move(defRecord);
  data.atkDie = atkDie;
  FightLog::Send(data);
}

void BattleManager::SendBattleData(std::int32_t atkKind, std::shared_ptr<Weapon> weapon, std::int32_t defKind,
                                   std::shared_ptr<Fightable> defRecord) {
  BattleDataRecord data;
  // In this form atkShip stays empty and atkDie stays false; the killer is described by atkKind
  // and the weapon.
  data.form = BattleDataRecord::Form::TacticsKill;
  data.atkKind = atkKind;
  data.weapon = std::move(weapon);
  data.defKind = defKind;
  data.defRecord = std::move(defRecord);
  FightLog::Send(data);
}

void BattleManager::SendBattleData(std::int32_t kind, std::shared_ptr<Ship> ship, bool attacks) {
  BattleDataRecord data;
  data.form = BattleDataRecord::Form::SelfDestruct;
  data.atkKind = kind;
  data.atkShip = std::move(ship);
  // Here the flag carries the unit's side, not whether the attacker died. The defender fields keep
  // their defaults.
  data.atkDie = attacks;
  FightLog::Send(data);
}

void BattleManager::sendFlagshipDie() {
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(3006, 12, false);
}

void BattleManager::sendTurretDie(std::int32_t index, bool attacks) {
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(3006, 9, false, [index, attacks](Corvane::Net::ByteBuffer& b) {
    // Only the low 8 bits are written, so index has to lie between 0 and 255.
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
  death.camp = static_cast<std::int32_t>(ship.battleCamp());
  death.attacker = attacker;
  death.form = form;
  // Form 2 fills in the uid alone and leaves the cell fields and the position at their defaults.
  // Any other form value takes the branch below.
  if (form == 2) {
    death.formationUid = ship.formationUid;
  } else {
    death.bldType = ship.bldType;
    // Without a formation cell h, l and w stay 0, and without a ship row shipType stays 0; the
    // death is still sent.
    if (const CombatUnit* cell = ship.formationUnit.get()) {
      death.h = cell->m_H;
      death.l = cell->m_L;
      death.w = cell->m_W;
    }
    if (const Ship* row = ship.ship()) death.shipType = row->type;
    death.position = ship.transform().position();
    if (BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get()) {
      // Turns the world position into one relative to the scene. Without a live scene the world
      // position is sent as it is.
      death.position = scene->transform().InverseTransformPoint(death.position);
    }
  }
  FightLog::SendShipDie(death);
}

void BattleManager::RestartPvpCountDown(std::int32_t seconds) {
  // The old countdown is stopped first, because replacing the pointer gives up the handle needed
  // to stop it.
  if (pvpCountDownEvent) StopTimer(pvpCountDownEvent);
  pvpCountDownEvent = std::make_shared<PvpCountDown>();
  pvpCountDownEvent->InitEvent(seconds, seconds);
}

// The values match the initialisers in the header, so a new static field needs its line here too.
// Handlers added through RegistReply are kept.
void BattleManager::ResetForTests() {
  _needSHare = false;
  slgLimitLevel = rankLimitLevel = soloLimitLevel = mat3v3LimitLevel = 0;
  m_isOpenColoAttack = false;
  slgBattlePrepareTime = 5;
  pvpLockedTips.clear();
  pvpIsOpen = false;
  lastLV = 0;
  pvpTips.clear();
  ResetDriveShipGuide(false);
  isChangeShip = isShowColonMove = false;
  boomIndex = 0;
  m_corpsManager = nullptr;
  slgType = SlgBattleType::shipDouble;
  startRemainTime = false;
  m_attacker.reset();
  m_defender.reset();
  m_selectFleetIndex = -1;
  m_BattleReport.reset();
  // Stopped before the pointer is dropped, as StopTimer needs the event; the same goes for
  // pvpCountDownEvent below.
  if (_battleCountdown) StopTimer(_battleCountdown);
  _battleCountdown.reset();
  isColonizeAttack = isSlginBattle = isShowColoEditor = false;
  // A step still due is hashed under its own battle's generator before that goes.
  BattleStepHashes::Flush();
  // A battle left open ends here, not as the first line of the next battle.
  BattleEndDigest::Close(BattleEndPath::ScreenLeft);
  // Unhooks the generator from the engine. The object itself lives on, and the next SeedBattle
  // reseeds and registers it again.
  plat::sim::SetRunningBattleRandom(nullptr);
  if (pvpCountDownEvent) StopTimer(pvpCountDownEvent);
  pvpCountDownEvent.reset();
  isSlg = isDrill = false;
  currentShip.reset();
  sceneState = BattleState::BATTLE_END;
  battleMode = BattleType::NONE;
  colonizeState = ColonizeAttackState::None;
  battleRemainTime = 0.0f;
  canSetFire = isTranslating = false;
  shareColoMsg.reset();
}

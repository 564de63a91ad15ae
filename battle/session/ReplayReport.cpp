/*
 * Takes the reply with a recorded battle and starts its replay. Bttle_Report first decodes both
 * sides and the record into locals, then resets the session and fills BattleManager's static state
 * from them, and after that hands the record to the scene driver and opens the replay screen. The
 * helpers split along that line: the readers consume the buffer in wire order, while the two
 * setters derive the map-battle type and the colonize state from the pair of side kinds.
 * InstallReplayReplies hooks the handler up to its reply number.
 */
#include "battle/session/ReplayReport.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/screens/BattleReplay_View.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionReset.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/ReplayUpload.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/station/SideBlocks.h"
#include "core/WiringInventory.h"
#include "core/tables/rows/Buildings.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/Slg.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::Net::ByteBuffer;

bool replayInSlg() { return Slg::instance().InSlg(); }

std::shared_ptr<AtkFleet> replayNewSide() { return std::make_shared<AtkFleet>(); }

// The side's player: id, role name and level (kept in 16 bits); only the role name is
// shown in a replay.
std::string replayReadRoleName(ByteBuffer& b) {
  // The id and the level are read only to move the buffer on to the side's block.
  b.readUTF();
  std::string roleName = b.readUTF();
  b.readInt();
  return roleName;
}

// One side: a fleet (kind 1) or a station (any other kind, formation type 2).
std::shared_ptr<AtkFleet> replayReadSide(ByteBuffer& b, std::int8_t kind, std::int32_t colonizeState) {
  std::string roleName = replayReadRoleName(b);
  std::shared_ptr<AtkFleet> side = replayNewSide();
  if (kind == 1) {
    ReadFleetBlock(*side, b);
    side->roleName = std::move(roleName);
    return side;
  }
  side->roleName = std::move(roleName);
  side->formationType = 2;
  // The station block without the station's uid.
  ReadStationBlock(*side, b, colonizeState, false);
  return side;
}

// Only the kinds 1 and 2 are matched; with another kind slgType keeps the value it had before the
// call. Attacker 2 against defender 1, for example, gives colAttaack.
void replaySetSlgType(std::int8_t attacker, std::int8_t defender) {
  if (attacker == 1 && defender == 1) BattleManager::slgType = SlgBattleType::shipDouble;
  if (attacker == 1 && defender == 2) BattleManager::slgType = SlgBattleType::shipAttack;
  if (attacker == 2 && defender == 1) BattleManager::slgType = SlgBattleType::colAttaack;
  if (attacker == 2 && defender == 2) BattleManager::slgType = SlgBattleType::colDouble;
}

// Changes the attacking side itself in one case, so m_attacker must be set first. Kinds 1 against
// 2 give ColonizeDefend inside the map; outside it the state stays None and the attacker's
// formationType becomes 1.
void replaySetShape(std::int8_t attacker, std::int8_t defender) {
  if (attacker != 1) {
    BattleManager::colonizeState =
        defender == 1 ? ColonizeAttackState::ColonizeAttack : ColonizeAttackState::DoubleColonizeAttack;
    return;
  }
  BattleManager::colonizeState = ColonizeAttackState::None;
  if (defender == 1) return;
  if (replayInSlg()) {
    BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend;
  } else if (BattleManager::m_attacker) {
    BattleManager::m_attacker->formationType = 1;
  }
}

}  // namespace

void ReplayReport::Bttle_Report(ByteBuffer& b) {
  if (!b.readBool()) {
    Corvane::UI::UITopManager::popWarning(b.readUTF());
    return;
  }
  // Read whole before anything is applied: a body that fails to read changes nothing.
  const std::int32_t seed = b.readInt();
  const std::int8_t attackerKind = b.readByte();
  const std::int8_t defenderKind = b.readByte();
  std::shared_ptr<AtkFleet> attacker = replayReadSide(b, attackerKind, 1);
  // Only a fleet against a station passes 0 for the defender's block: kinds 1 and 2 give 0, kinds
  // 2 and 2 give 1.
  const bool defenderSeesAttack = attackerKind == 1 && defenderKind == 2;
  std::shared_ptr<AtkFleet> defender = replayReadSide(b, defenderKind, defenderSeesAttack ? 0 : 1);
  std::shared_ptr<BattleRecord> record = BattleRecord::bytesRead(b);

  // Nothing of an earlier battle, the home scene or the player reaches the replay.
  ResetBattleSession();
  // Seed, sides and shape are set after the reset and are in place before the driver starts the
  // replay.
  BattleManager::SeedBattle(seed);
  replaySetSlgType(attackerKind, defenderKind);
  BattleManager::m_attacker = std::move(attacker);
  BattleManager::m_defender = std::move(defender);
  replaySetShape(attackerKind, defenderKind);
  if (BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get()) {
    driver->initReplayBattle(std::move(record));
  } else {
    plat::log::warning("replay: no battle scene to replay in");
  }
  if (ReplayReport::hideSlgStatusBar) ReplayReport::hideSlgStatusBar();
  if (replayInSlg()) {
    BattleManager::battleMode =
        BattleManager::slgType == SlgBattleType::shipDouble ? BattleType::SLG_ATTACK_FORMATION : BattleType::SLG;
  }
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(Corvane::UI::UiTag::BattleReplay);
}

void InstallReplayReplies() {
  BattleReplay_View::Register();
  BattleManager::RegistReply(1601, &ReplayReport::Bttle_Report);
  BattleSessionHooks& hooks = battleSessionHooks();
  // The record is looked up when the hook is called, so the upload takes whichever one the scene
  // holds then.
  hooks.sendReplayUpload = [](const std::shared_ptr<BattleReport>& report) {
    if (report) ReplayUpload::SendBattleReplayUpload(ReplayUpload::KeyOf(*report), BattleSceneBehaviour::record.get());
  };
}

CORVANE_HOOK_SLOT("ReplayReport", hideSlgStatusBar, ReplayReport::hideSlgStatusBar);

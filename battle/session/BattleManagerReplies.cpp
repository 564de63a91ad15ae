// The replies that ready a battle of the station or the star map, start it and end it:
// each reads its body in order, replaces the sides it carries and hands over to the
// driver. A reader that throws leaves what was set before it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSideManagers.h"
#include "battle/session/BattleSides.h"
#include "battle/session/station/SideBlocks.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;
using Layout = BattleSide::Layout;

BattleSessionHooks& hooks() { return battleSessionHooks(); }

// Calling an empty std::function throws, so a hook that is not set is skipped. Hooks that take
// arguments are tested where they are called.
void call(const std::function<void()>& hook) {
  if (hook) hook();
}

std::shared_ptr<AtkFleet> newSide() { return std::make_shared<AtkFleet>(); }

// The side is returned only after it has been read completely. If the reader throws, an assignment
// such as m_defender = readSide(...) never happens and the member keeps its former side.
std::shared_ptr<AtkFleet> readSide(ByteBuffer& b, Layout layout) {
  std::shared_ptr<AtkFleet> side = newSide();
  BattleSide::Read(*side, layout, b);
  return side;
}

// The honours at stake and the corps of a defender, read after its layout.
struct Stakes {
  std::int32_t winHonor = 0;
  std::int32_t loseHonor = 0;
  std::string corps;
};

// All three values are overwritten, so a handler that fills in only the corps also sets both
// honours to 0.
void setStakes(AtkFleet* side, Stakes stakes) {
  if (!side) return;
  side->winHonor = stakes.winHonor;
  side->loseHonor = stakes.loseHonor;
  side->corps = std::move(stakes.corps);
}

// A leading success flag; false shows the text that follows (a key, or the text itself).
bool accepted(ByteBuffer& b, bool asText = false) {
  // On false the text has been consumed and the caller has to return at once. Nothing else is
  // touched here, so battleMode and sceneState keep their values after a refusal.
  if (b.readBool()) return true;
  const std::string text = b.readUTF();
  Corvane::UI::UITopManager::popWarning(text, {}, asText);
  return false;
}

// Fleet block F in a new side.
std::shared_ptr<AtkFleet> readFleetBlock(ByteBuffer& b) {
  std::shared_ptr<AtkFleet> side = newSide();
  ReadFleetBlock(*side, b);
  return side;
}

// Station block S in a new side; a found station is also handed to keep.
std::shared_ptr<AtkFleet> readStationBlock(ByteBuffer& b, std::int32_t colonizeState,
                                           const std::function<void(std::shared_ptr<ColonizeStation>)>& keep) {
  std::shared_ptr<AtkFleet> side = newSide();
  std::shared_ptr<ColonizeStation> station = ReadStationBlock(*side, b, colonizeState, true);
  // The side is returned whether or not a station was found, so keep is also how a caller learns
  // that there was one. An empty keep is allowed.
  if (station && keep) keep(std::move(station));
  return side;
}

// When no manager answers for this name, the station is not handed on and the reply carries on.
void keepAttackStation(std::shared_ptr<ColonizeStation> station) {
  if (BattleSideManagers* managers = battleSideManagers().For("SetAttackStation")) {
    managers->SetAttackStation(std::move(station));
  }
}

void keepDefendStation(std::shared_ptr<ColonizeStation> station) {
  if (BattleSideManagers* managers = battleSideManagers().For("SetDefendStation")) {
    managers->SetDefendStation(std::move(station));
  }
}

// The callers pass item 1 for the defender and 0 for the attacker. Both call this after the side's
// first layout and before ShipsByKey is read into the same side.
void setDrill(std::int32_t item, const AtkFleet& side) {
  if (BattleSideManagers* managers = battleSideManagers().For("SetDrillFleet")) managers->SetDrillFleet(item, side);
}

void setMetal(std::int32_t metal) {
  // Without a player the value is dropped, but the caller has already read it from the body, so
  // the fields after it stay in place.
  if (Player::player) Player::player->Metal(metal);
}

// The battle is readied: state, the driver's scene, then the readying steps.
void ready() {
  BattleManager::sceneState = BattleState::BATTLE_READY;
  call(hooks().battleReady);
  BattleManager::OnBattleReady();
}

}  // namespace

void BattleManager::BATTLE_READY_OVER(ByteBuffer& b) {
  battleMode = static_cast<BattleType>(b.readInt());
  // Seeded before the blocks are read, so random draws from here on belong to this battle.
  SeedBattle(b.readInt());
  // The name, corps and rank of the defender come before the blocks, so they are held in locals
  // until the defender has been read.
  std::string roleName = b.readUTF();
  std::string corps = b.readUTF();
  const auto rankSid = static_cast<std::int16_t>(b.readInt());
  const std::int32_t attackerKind = b.readInt();
  const std::int32_t defenderKind = b.readInt();
  // Kind 1 is followed by a fleet block and kind 2 by a station block. Any other kind reads
  // nothing and leaves the side as it was. The attacker's block comes first in the body.
  if (attackerKind == 2) {
    m_attacker = readStationBlock(b, 1, keepAttackStation);
  } else if (attackerKind == 1) {
    m_attacker = readFleetBlock(b);
  }
  if (defenderKind == 1) {
    m_defender = readFleetBlock(b);
  } else if (defenderKind == 2) {
    // The defending station is read with state 1 only when the attacker is a station too. For
    // kinds 1 and 2 it is read with 0, and the colonize state below becomes None.
    m_defender = readStationBlock(b, attackerKind == 2 ? 1 : 0, keepDefendStation);
  }
  if (m_defender) {
    m_defender->roleName = std::move(roleName);
    m_defender->corps = std::move(corps);
    m_defender->rankSid = rankSid;
  }
  // Kinds 2 and 2 give DoubleColonizeAttack, 2 and 1 give ColonizeAttack, and everything else
  // gives None, which also clears the shape of an earlier battle.
  if (attackerKind == 2 && defenderKind == 2) {
    colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  } else if (attackerKind == 2 && defenderKind == 1) {
    colonizeState = ColonizeAttackState::ColonizeAttack;
  } else {
    colonizeState = ColonizeAttackState::None;
  }
  ready();
}

void BattleManager::GET_COLONIZE_ATTACKDOUBLE_BACK(ByteBuffer& b) {
  if (!accepted(b)) return;
  SeedBattle(b.readInt());
  // The two station blocks look alike in the body, so their order alone decides which side each
  // belongs to.
  m_attacker = readStationBlock(b, 1, keepAttackStation);
  m_defender = readStationBlock(b, 1, keepDefendStation);
  colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  ready();
}

void BattleManager::GET_COLONIZE_ATTACK_BACK(ByteBuffer& b) {
  if (!accepted(b)) return;
  SeedBattle(b.readInt());
  m_attacker = readStationBlock(b, 1, keepAttackStation);
  m_defender = readSide(b, Layout::NewAttackFleet);
  setDrill(1, *m_defender);
  // The second part of the defender is read into the same side, after the drill manager was given
  // the first part.
  BattleSide::Read(*m_defender, Layout::ShipsByKey, b);
  colonizeState = ColonizeAttackState::ColonizeAttack;
  ready();
}

void BattleManager::Get_FormationBack(ByteBuffer& b) {
  // The turret flag is cleared however the reply ends.
  struct ClearTurret {
    // A destructor runs on every return and also when a reader throws, so no exit path can miss
    // the call.
    ~ClearTurret() {
      if (BattleSideManagers* managers = battleSideManagers().For("ClearTurret")) managers->ClearTurret();
    }
  } clearTurret;
  if (!accepted(b)) return;
  BattleSideManagers* managers = battleSideManagers().For("IsTurret");
  // Read into a local before the body is read; without a manager it counts as false, and the
  // editors may open.
  const bool turret = managers && managers->IsTurret();
  if (b.readBool()) {
    // No keep function is passed, so the attack editor opens whether or not the block held a
    // station. The defend editor below opens only if one was found.
    m_attacker = readStationBlock(b, 1, {});
    if (!turret) call(hooks().initAttackEditor);
    return;
  }
  bool found = false;
  // The lambda may hold found by reference because readStationBlock calls it before returning and
  // does not store it.
  m_defender = readStationBlock(b, 1, [&found](const std::shared_ptr<ColonizeStation>&) { found = true; });
  if (found && !turret) call(hooks().initDefendEditor);
}

void BattleManager::GET_REVENGE_PLAYER_RECV_COMMAND(ByteBuffer& b) {
  // A refusal also puts the state and mode back, which accepted() would not do. On success
  // battleMode is not set here, so it has to be right before the reply arrives.
  if (!b.readBool()) {
    sceneState = BattleState::BATTLE_END;
    battleMode = BattleType::NONE;
    Corvane::UI::UITopManager::popWarning(b.readUTF());
    return;
  }
  SeedBattle(b.readInt());
  setMetal(b.readInt());
  m_defender = readSide(b, Layout::Defend);
  // Filled in by separate statements so that the reads keep the order of the body: honour to win,
  // honour to lose, corps.
  Stakes stakes;
  stakes.winHonor = b.readShort();
  stakes.loseHonor = b.readShort();
  stakes.corps = b.readUTF();
  setStakes(m_defender.get(), std::move(stakes));
  ready();
}

void BattleManager::GET_STUDYFIGHT_PLAYER_RECV_COMMAND(ByteBuffer& b) {
  if (!accepted(b)) return;
  SeedBattle(b.readInt());
  setMetal(b.readInt());
  m_defender = readSide(b, Layout::Defend);
  // A study fight stakes no honour.
  b.readShort();
  // Both values are consumed although they are dropped, otherwise readUTF would start in the wrong
  // place. The honours in stakes stay 0 and are written to the defender as such.
  b.readShort();
  Stakes stakes;
  stakes.corps = b.readUTF();
  setStakes(m_defender.get(), std::move(stakes));
  ready();
}

void BattleManager::GET_FIELD_FIGHT_INFO(ByteBuffer& b) {
  if (!b.readBool()) {
    // A refusal ends the scene state but leaves battleMode alone, unlike the revenge reply.
    sceneState = BattleState::BATTLE_END;
    Corvane::UI::UITopManager::popWarning(b.readUTF());
    return;
  }
  SeedBattle(b.readInt());
  // The byte is not used, but it has to be consumed so that the defender's layout starts at the
  // right place.
  b.readByte();
  m_defender = readSide(b, Layout::Defend);
  colonizeState = ColonizeAttackState::None;
  ready();
}

void BattleManager::GET_RANDOM_PLAYER_RECV_COMMAND(ByteBuffer& b) {
  // This body has no success flag; it starts with the seed.
  SeedBattle(b.readInt());
  setMetal(b.readInt());
  m_defender = readSide(b, Layout::Pvp);
  Stakes stakes;
  stakes.winHonor = b.readShort();
  stakes.loseHonor = b.readShort();
  stakes.corps = b.readUTF();
  setStakes(m_defender.get(), std::move(stakes));
  // The steps of ready() are written out because showFightInfo has to run between the battleReady
  // hook and OnBattleReady. The broadcast comes last, so its listeners find the battle readied.
  sceneState = BattleState::BATTLE_READY;
  colonizeState = ColonizeAttackState::None;
  call(hooks().battleReady);
  if (hooks().showFightInfo) hooks().showFightInfo(false, false);
  OnBattleReady();
  Messenger::Broadcast(EGameEvent::E_GET_RANDOM_PLAYER_RECV_COMMAND);
}

void BattleManager::AtkFleetDrill_Rsp(ByteBuffer& b) {
  // The refusal is passed on as finished text, not as a key.
  if (!accepted(b, true)) return;
  SeedBattle(b.readInt());
  std::string roleName = b.readUTF();
  std::string corps = b.readUTF();
  // The defender comes first in this body and the attacker second, each in two parts with the
  // drill call between them.
  m_defender = readSide(b, Layout::FormationsWithType);
  m_defender->roleName = std::move(roleName);
  m_defender->corps = std::move(corps);
  setDrill(1, *m_defender);
  BattleSide::Read(*m_defender, Layout::ShipsByKey, b);
  m_attacker = readSide(b, Layout::FormationsWithType);
  setDrill(0, *m_attacker);
  BattleSide::Read(*m_attacker, Layout::ShipsByKey, b);
  // Set only after both sides were read, so a reader that throws leaves the former mode. It has to
  // be in place before ready(), whose steps may ask for the mode.
  battleMode = BattleType::AtkFleet_Drill;
  ready();
}

void BattleManager::ViewEVP_Rsp(ByteBuffer& b) {
  if (!b.readBool()) {
    Corvane::UI::UITopManager::popWarning(b.readUTF());
    sceneState = BattleState::BATTLE_END;
    return;
  }
  const std::int32_t seed = b.readInt();
  b.readByte();
  SeedBattle(seed);
  m_defender = readSide(b, Layout::Defend);
  m_attacker = readSide(b, Layout::Attack);
  battleMode = BattleType::EVP;
  ready();
  // The computer's actions are the tail of the same body, so this hook continues where the
  // attacker's layout stopped. Without the hook the tail stays unread.
  if (hooks().readComputerActions) hooks().readComputerActions(b);
}

void BattleManager::GET_OTHER_PLAYER_COLONIZESHIP_INFO_RSP(ByteBuffer& b) {
  if (!accepted(b)) return;
  m_defender = readSide(b, Layout::Defend);
  Stakes stakes;
  stakes.corps = b.readUTF();
  setStakes(m_defender.get(), std::move(stakes));
  // The station is only looked at: nothing is seeded, the attacker is not replaced and
  // OnBattleReady is not run.
  sceneState = BattleState::LOOKOVER_COLONIZESHIP;
  call(hooks().battleReady);
  Messenger::Broadcast(EGameEvent::E_GET_OTHER_COLONIZESHIP_RSP);
}

void BattleManager::EVPBattle_Rsp(ByteBuffer& b) {
  if (!accepted(b, true)) return;
  // Set before the rest is read, so the state remains BATTLE_IN_BATTLE if the fight block is
  // refused below.
  sceneState = BattleState::BATTLE_IN_BATTLE;
  const std::int16_t sid = b.readShort();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<ColonizeStation> station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
  if (!station) {
    // With no tables or an unknown sid the error is reported, no fight block is read, and the
    // start steps below still run.
    SendBattleSerializeErr();
    KestrionDebug::LogError("--colonizeStation-->> siderr:" + std::to_string(sid));
  } else {
    // An unset reader and one that returns false both end the reply with an exception, so the
    // hooks and the broadcast below are not reached.
    if (!AtkFleet::readStationFight || !AtkFleet::readStationFight(b, *station, true)) {
      throw BufferFormatError("battle reply: station " + std::to_string(sid) + " fight block refused");
    }
    if (m_defender) m_defender->guard = station;
  }
  call(hooks().clearBattleScene);
  call(hooks().initDefender);
  if (hooks().setCameraToFarest) hooks().setCameraToFarest(true);
  if (hooks().showAllFightInfo) hooks().showAllFightInfo(false);
  Messenger::Broadcast(EGameEvent::E_BattleStart);
}

void BattleManager::FIGHT_RECV_COMMAND(ByteBuffer& b) {
  if (!b.readBool()) {
    Corvane::UI::UITopManager::popWarning(b.readUTF());
    // A refused start ends the battle without a report.
    OnBattleEnd(nullptr);
    return;
  }
  const std::int8_t kind = b.readByte();
  sceneState = BattleState::BATTLE_IN_BATTLE;
  // Replaces the attacker set when the battle was readied. A kind other than 1 or 2 reads no
  // layout and leaves the new side empty.
  m_attacker = newSide();
  if (kind == 2) {
    BattleSide::Read(*m_attacker, Layout::ColonizeShip, b);
  } else if (kind == 1) {
    BattleSide::Read(*m_attacker, Layout::Attack, b);
    // This byte follows the Attack layout only; the ColonizeShip body does not have it here.
    m_attacker->formationType = b.readByte();
  }
  // Set after the layout was read, so it holds whatever the body contained.
  m_attacker->uid = -1;
  if (colonizeState == ColonizeAttackState::DoubleColonizeAttack) call(hooks().initColonizeShipEffect);
  // In SLG_ATTACK_FORMATION and AtkFleet_Drill the camera is left where it is.
  if (!InAtkFleet() && hooks().setCameraToFarest) hooks().setCameraToFarest(true);
  if (hooks().showAllFightInfo) hooks().showAllFightInfo(false);
  Messenger::Broadcast(EGameEvent::E_BattleStart);
}

void BattleManager::FIGHT_OVER_RECV_COMMAND(ByteBuffer& b) {
  // Cleared first, so OnBattleEnd already sees None. Without a readReport hook the body stays
  // unread and the report is null.
  colonizeState = ColonizeAttackState::None;
  std::shared_ptr<BattleReport> report = hooks().readReport ? hooks().readReport(b) : nullptr;
  OnBattleEnd(std::move(report));
}

void BattleManager::FIGHT_ROLLBACK_RECV_COMMAND(ByteBuffer& b) {
  Corvane::UI::UITopManager::popWarning("battle_erro");
  // The player is restored before the battle ends, so the end steps work on the restored values.
  Player::ReadSnapshot(b, SnapshotSource::BattleRollback);
  OnBattleEnd(nullptr);
}

// A second handler for the same id replaces the first. RegistNetHandler copies the handlers, so
// one added after it takes effect only when that runs again.
void BattleManager::RegistReply(std::int16_t replyId, std::function<void(ByteBuffer&)> handler) {
  for (auto& [id, existing] : extraReplies_) {
    if (id == replyId) {
      existing = std::move(handler);
      return;
    }
  }
  extraReplies_.emplace_back(replyId, std::move(handler));
}

void BattleManager::RegistNetHandler() {
  // Fits a plain handler to the registry's callback, which also gets the id. The pointer is
  // captured by value because the callback outlives this call.
  auto bind = [](std::int16_t id, void (*handler)(ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& b) { handler(b); });
  };
  bind(1007, &GET_RANDOM_PLAYER_RECV_COMMAND);
  bind(1008, &FIGHT_RECV_COMMAND);
  bind(1009, &FIGHT_ROLLBACK_RECV_COMMAND);
  bind(1012, &FIGHT_OVER_RECV_COMMAND);
  bind(1024, &GET_FIELD_FIGHT_INFO);
  bind(1147, &GET_REVENGE_PLAYER_RECV_COMMAND);
  bind(1148, &GET_STUDYFIGHT_PLAYER_RECV_COMMAND);
  bind(1299, &GET_OTHER_PLAYER_COLONIZESHIP_INFO_RSP);
  bind(1360, &AtkFleetDrill_Rsp);
  bind(1541, &GET_COLONIZE_ATTACKDOUBLE_BACK);
  bind(1542, &Get_FormationBack);
  bind(1543, &GET_COLONIZE_ATTACK_BACK);
  bind(1545, &BATTLE_READY_OVER);
  bind(3210, &EVPBattle_Rsp);
  bind(4521, &ViewEVP_Rsp);
  for (const auto& entry : extraReplies_) {
    GeneralManager::RegistProtocal(entry.first, [handler = entry.second](std::int16_t, ByteBuffer& b) { handler(b); });
  }
}

/*
 * Turns the map battle's replies into session state and sends its requests. A ready reply is cut
 * into a sized message and a raw rest; ApplyReady reads the rest into new sides, then sets mode,
 * colonize state, names and stakes before starting the battle. An end reply becomes a BattleReport
 * for the session's end hook. Nearly all outside effects go through the shared MapWarServices
 * table, so InstallMapWarReplies fills its empty hooks before it binds the handlers.
 */
#include "battle/session/mapwar/MapWarReplies.h"

#include <array>
#include <utility>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BindReply.h"
#include "battle/session/SizedRecord.h"
#include "battle/session/mapwar/MapWarModel.h"
#include "battle/session/mapwar/MapWarSchema.h"
#include "battle/session/station/SideBlocks.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "player/BattleReport.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/Slg.h"

using Corvane::Net::ByteBuffer;

namespace {

// Skips an empty hook instead of letting std::function throw. It drops the hook's result, so hooks
// whose answer matters go through ask, text or a test of their own.
template <class F, class... Args>
void call(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

bool ask(const std::function<bool()>& hook) { return hook && hook(); }

std::string text(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

void warn(const std::string& key) {
  if (PlayerView* view = playerView().For("PopWarning")) view->PopWarning(localizedKey(key));
}

}  // namespace

MapWarServices& mapWarServices() {
  // Built on first use, and one table for the whole program: a hook replaced here changes the
  // behaviour of the handlers at their next call.
  static MapWarServices services;
  return services;
}
CORVANE_HOOK_TABLE(MapWarServices, "mapWarServices()", mapWarServices(), encodeRequest, decodeReady, decodeEnd, newSide,
                   readFleetBlock, readStationBlock, hasStation, setFormationType, setCorps, setRoleName, setRankSid,
                   setStakes, inSlg, inSoloWar, corpsNameInWar, enemyCorpsID, enemyName, BytesReadAmmos, setEnergy,
                   clearAmmos, addAmmo, showStatusBar, battleReady, onBattleReady, onBattleEnd, addPersonalReport,
                   takeGrid);

// The returned span points into storage, so the caller must keep that vector alive and unchanged
// while it uses the part.
std::span<const std::uint8_t> MapWarBattles::ReadSizedPart(ByteBuffer& body, std::vector<std::uint8_t>& storage) {
  const std::int32_t at = body.position();
  const std::int32_t size = body.readInt();
  if (size < 0 || size > body.remaining()) {
    // Rewinding puts the four size bytes back among the remaining ones, hence the minus 4 in the
    // message. With size 10 and 6 bytes after it, remaining() is 10 again and the text says 6
    // left.
    body.setPosition(at);
    throw Corvane::Net::EndOfDataError("sized part of " + std::to_string(size) + " bytes, " +
                                       std::to_string(body.remaining() - 4) + " left");
  }
  storage = body.getClip(size);
  body.setPosition(body.position() + size);
  return storage;
}

void MapWarBattles::ApplyReady(const MapBattleReady& ready, ByteBuffer& rest) {
  MapWarServices& s = mapWarServices();
  // A refusal leaves the rest unread and the session untouched; only the warning and the status
  // bar are shown.
  if (!ready.ok) {
    warn(ready.err_info);
    call(s.showStatusBar);
    return;
  }
  // Both side blocks and the 3v3 ammunition are read into fresh sides before anything
  // is applied: a rest cut short puts the session's sides back and leaves the battle
  // unseeded.
  const std::shared_ptr<AtkFleet> heldAttacker = BattleManager::attacker();
  // These shared pointers keep the old sides alive while newSide replaces them, so the catch block
  // can restore the same objects.
  const std::shared_ptr<AtkFleet> heldDefender = BattleManager::defender();
  try {
    call(s.newSide, true);
    // Type 1 is followed by a fleet block and type 2 by a station block; another type has no block
    // in the rest. The order is fixed: attacker, defender, ammunition, since each reader starts
    // where the last one stopped.
    if (ready.atk_fomation_type == 1) {
      call(s.readFleetBlock, true, rest);
    } else if (ready.atk_fomation_type == 2) {
      call(s.readStationBlock, true, rest, 1);
    }
    // Taken from what was read, not from the type field. It becomes the station state of the
    // defender's block: 1 when the attacker holds a station, else 0.
    const bool attackerRead = s.hasStation && s.hasStation(true);
    call(s.newSide, false);
    if (ready.def_formation_type == 1) {
      call(s.readFleetBlock, false, rest);
    } else if (ready.def_formation_type == 2) {
      call(s.readStationBlock, false, rest, attackerRead ? 1 : 0);
    }
    call(s.BytesReadAmmos, rest);
  } catch (...) {
    BattleManager::attacker(heldAttacker);
    BattleManager::defender(heldDefender);
    call(s.showStatusBar);
    throw;
  }

  BattleManager::isSlginBattle = true;
  // From here on the reply is applied. The seed is set only after the whole rest was read.
  BattleManager::SeedBattle(ready.random_seed);
  if (ready.atk_fomation_type == 2) call(s.setFormationType, true, std::int8_t{2});
  const bool attackerStation = s.hasStation && s.hasStation(true);
  if (s.corpsNameInWar) {
    // An unknown corps id sets no name, so the side keeps the corps it already has.
    if (auto corps = s.corpsNameInWar(ready.def_corps_id)) call(s.setCorps, *corps);
  }
  call(s.setRankSid, ready.rank_sid);
  // Both types start a battle and differ in mode: 1 is a fight against a formation, 2 one against
  // a station. With another type, mode and scene state stay as they were.
  if (ready.def_formation_type == 1) {
    call(s.setRoleName, ready.def_role_name);
    BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
    BattleManager::sceneState = BattleState::BATTLE_READY;
  } else if (ready.def_formation_type == 2) {
    call(s.setRoleName, ready.def_role_name);
    BattleManager::battleMode = BattleType::SLG;
    BattleManager::sceneState = BattleState::BATTLE_READY;
  }

  const bool defenderStation = s.hasStation && s.hasStation(false);
  // Stations on both sides must be tested first, or the next branch would take that case as a
  // plain ColonizeAttack. MapWarBlood::Build later picks the shape of its report by this state.
  if (attackerStation && defenderStation) {
    BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  } else if (attackerStation) {
    BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  } else if (defenderStation && ask(s.inSlg)) {
    BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend;
  } else {
    BattleManager::colonizeState = ColonizeAttackState::None;
    // A defending station outside a map war is no colonize battle; the attacker is marked as
    // formation type 1 instead.
    if (defenderStation) call(s.setFormationType, true, std::int8_t{1});
  }
  call(s.battleReady);

  // Cleared even when the reply brings no ammunition, so none is carried over from an earlier
  // battle. The event goes out only for a non-empty list, even if addAmmo refused its entries.
  call(s.clearAmmos);
  for (const auto& ammo : ready.ammo) {
    if (s.addAmmo) s.addAmmo(ammo.type, ammo.index, ammo.count);
  }
  if (!ready.ammo.empty()) Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);

  const bool solo = ask(s.inSoloWar);
  // These role names are markers, replaced here by localized names that overwrite the one set
  // above. The corps name changes only in the solo war: for NPC just when the corps id is the
  // enemy's, for FORTRESS_NPC by whether that id is NPC, for BORN_NPC without a further test.
  if (ready.def_role_name == "NPC") {
    call(s.setRoleName, localizedKey("star_vagrancy"));
    if (solo && ready.def_corps_id == text(s.enemyCorpsID)) call(s.setCorps, text(s.enemyName));
  } else if (ready.def_role_name == "FORTRESS_NPC") {
    call(s.setRoleName, localizedKey("FortressArmy"));
    if (solo) call(s.setCorps, ready.def_corps_id == "NPC" ? localizedKey("star_vagrancy") : text(s.enemyName));
  } else if (ready.def_role_name == "BORN_NPC") {
    call(s.setRoleName, localizedKey("Base_Defender"));
    if (solo) call(s.setCorps, text(s.enemyName));
  }
  call(s.setStakes, ready.mineral, ready.contribution, ready.upgrade_point);
  // Runs last, when names, stakes and ammunition are in place.
  call(s.onBattleReady);
}

std::shared_ptr<BattleReport> MapWarBattles::EndReport(const SlgBattleReport& end) {
  auto report = std::make_shared<BattleReport>();
  report->isWin = end.is_win;
  report->atk_user_name = end.atk_user_name;
  report->def_user_name = end.def_user_name;
  report->isAttack = end.is_atk;
  report->canRevenge = false;
  report->starLevel = static_cast<std::int8_t>(end.star);
  report->award = Award{};
  report->props.clear();
  for (const auto& item : end.get_award) {
    report->props.push_back(DropProp{item.sid, static_cast<std::int16_t>(item.count)});
  }
  report->addScore = end.contribution;
  report->mineralAdd = end.mineral;
  report->energyAdd = end.energy;
  report->upgradePoint = end.upgrade_point;
  // The message names only the enemy, so the player's own name comes from Player and is empty
  // without one. The two are then placed by role: as attacker the player is attackerName, as
  // defender defenderName.
  const std::string self = Player::player ? Player::player->roleName : std::string();
  report->attackerName = end.is_atk ? self : end.enemy_name;
  report->defenderName = end.is_atk ? end.enemy_name : self;
  // Only the player's own ship losses are listed: the attacker's list when is_atk is set, else the
  // defender's.
  for (const auto& loss : end.is_atk ? end.atk_ship_loss : end.def_ship_loss) report->AddLostShip(loss.sid, loss.count);
  // Turret and guard losses come from the attacker's lists whichever side the player was on.
  for (const auto& loss : end.atk_fort_loss) report->AddLostFort(loss.sid, loss.count);
  for (const auto& loss : end.atk_star_loss) report->AddLostStar(loss.sid, loss.count);
  return report;
}

void MapWarBattles::SlgRequest(std::int32_t type, std::int32_t uid, std::int32_t x, std::int32_t y) {
  const auto& encode = mapWarServices().encodeRequest;
  if (!encode) {
    KestrionDebug::LogWarning("map battle request: no encoder installed, not sent");
    return;
  }
  const std::string message = encode(type, uid, x, y);
  // The writer borrows message by reference and is valid only until this function returns.
  SendGameRequest(3006, 27, true, [&](ByteBuffer& b) { WriteSizedRecord(b, message); });
}

void MapWarBattles::SendSynColonizeHp(float currentHP, bool isAttack) {
  // A replay plays back a past battle, so its station life must not be reported as live.
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(3006, 20, false, [=](ByteBuffer& b) {
    b.writeFloat(currentHP);
    b.writeBool(isAttack);
  });
}

void MapWarBattles::SendSLGReplay(std::int32_t defSid, std::int64_t longUid) {
  SendGameRequest(3020, 2, false, [=](ByteBuffer& b) {
    b.writeByte(defSid != 0 ? 6 : 5);
    b.writeLong(longUid);
  });
}

// ready keeps its own copies of the fields, so it may outlive storage, which ends with the try
// block.
void MapWarBattles::CORPS_WAR_MATCH_NPC(ByteBuffer& body) {
  MapWarServices& s = mapWarServices();
  MapBattleReady ready;
  try {
    std::vector<std::uint8_t> storage;
    const auto part = ReadSizedPart(body, storage);
    if (!s.decodeReady) throw Corvane::Net::BufferFormatError("map battle ready: no decoder installed");
    if (!s.decodeReady(part, ready)) {
      throw Corvane::Net::BufferFormatError("map battle ready: not a message with its status record");
    }
  } catch (const Corvane::Net::ByteBufferError&) {
    call(s.showStatusBar);
    throw;
  }
  ApplyReady(ready, body);
}

void MapWarBattles::SLG_BATTLE_END(ByteBuffer& body) {
  std::vector<std::uint8_t> storage;
  const auto part = ReadSizedPart(body, storage);
  MapBattleEnd end;
  MapWarServices& s = mapWarServices();
  // Both checks come before the first effect, so an undecodable reply leaves report list, map and
  // session as they were.
  if (!s.decodeEnd) throw Corvane::Net::BufferFormatError("map battle end: no decoder installed");
  if (!s.decodeEnd(part, end)) throw Corvane::Net::BufferFormatError("map battle end: not a message");
  // Gets the raw bytes, not the decoded fields, because the map model parses the message itself;
  // storage must still be alive here.
  call(s.addPersonalReport, part);
  std::shared_ptr<BattleReport> report = EndReport(end.battleReport);
  if (end.grid_Attribution_change) call(s.takeGrid, end.grid_Attribution_change->x, end.grid_Attribution_change->y);
  // Reset before the end hook runs, so code reached from there no longer sees a colonize battle.
  BattleManager::colonizeState = ColonizeAttackState::None;
  call(s.onBattleEnd, report);
}

void MapWarBattles::SLG_FIGHT_OVER_COMMAND(ByteBuffer& body) {
  call(mapWarServices().onBattleEnd, BattleReport::SlgBytesRead(body));
}

void MapWarBattles::ATTACK_PK_ATTACK_FORMATION(ByteBuffer& body) {
  call(mapWarServices().onBattleEnd, BattleReport::SlgBytesRead(body));
}

void MapWarBattles::SLG_STARTTIME_RSP(ByteBuffer& body) {
  static constexpr std::array<EGameEvent, 4> kEvents = {
      EGameEvent::E_Refresh_Slg_Time, EGameEvent::E_Refresh_Solo_Begain_Countdown,
      EGameEvent::E_Refresh_Galaxy_Countdown, EGameEvent::E_Refresh_WorldSlg_Time};
  // All four pairs are read before any is broadcast, so a cut-short reply changes nothing.
  std::array<std::pair<std::int32_t, std::string>, 4> pairs;
  // Each pair is an int followed by a string, and its place in the body decides its event: the
  // first pair goes to kEvents[0], the fourth to kEvents[3].
  for (auto& pair : pairs) {
    pair.first = body.readInt();
    pair.second = body.readUTF();
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) Messenger::Broadcast(kEvents[i], pairs[i].first, pairs[i].second);
}

namespace {

// The session's own answers to the hooks it can give itself: its sides through the
// fleet records, its readying and end, the driver's spawning and the map-war flag.
void wireSessionDefaults(MapWarServices& s) {
  // Looks the side up at each call instead of keeping a pointer, so the other hooks see the object
  // newSide has just put in place.
  auto side = [](bool attacker) -> AtkFleet* {
    return (attacker ? BattleManager::m_attacker : BattleManager::m_defender).get();
  };
  if (!s.newSide) {
    s.newSide = [](bool attacker) {
      (attacker ? BattleManager::m_attacker : BattleManager::m_defender) = std::make_shared<AtkFleet>();
    };
  }
  // The side blocks of the raw rest, read by the battle replies' own readers.
  auto sideToRead = [side](bool attacker) -> AtkFleet& {
    AtkFleet* fleet = side(attacker);
    // Thrown inside ApplyReady's try block, so a missing side ends like a rest cut short: the held
    // sides come back.
    if (!fleet) throw Corvane::Net::BufferFormatError("map battle ready: no side to read a block into");
    return *fleet;
  };
  if (!s.readFleetBlock) {
    s.readFleetBlock = [sideToRead](bool attacker, ByteBuffer& rest) { ReadFleetBlock(sideToRead(attacker), rest); };
  }
  if (!s.readStationBlock) {
    s.readStationBlock = [sideToRead](bool attacker, ByteBuffer& rest, std::int32_t stationState) {
      ReadStationBlock(sideToRead(attacker), rest, stationState, true);
    };
  }
  if (!s.hasStation) {
    // A side counts as holding a station once it has a guard record, so the answer is right only
    // after its block was read.
    s.hasStation = [side](bool attacker) {
      AtkFleet* fleet = side(attacker);
      return fleet && fleet->guard != nullptr;
    };
  }
  if (!s.setFormationType) {
    s.setFormationType = [side](bool attacker, std::int8_t type) {
      if (AtkFleet* fleet = side(attacker)) fleet->formationType = type;
    };
  }
  if (!s.setCorps) {
    // Corps, role name, rank and stakes are written to the defender only, and dropped quietly when
    // there is no defender.
    s.setCorps = [side](const std::string& corps) {
      if (AtkFleet* defender = side(false)) defender->corps = corps;
    };
  }
  if (!s.setRoleName) {
    s.setRoleName = [side](const std::string& name) {
      if (AtkFleet* defender = side(false)) defender->roleName = name;
    };
  }
  if (!s.setStakes) {
    s.setStakes = [side](std::int32_t metal, std::int32_t honor, std::int32_t upgradePoint) {
      if (AtkFleet* defender = side(false)) {
        defender->resMetal = metal;
        defender->winHonor = honor;
        defender->winUpgradePoint = upgradePoint;
      }
    };
  }
  if (!s.setRankSid) {
    s.setRankSid = [side](std::int16_t rankSid) {
      if (AtkFleet* defender = side(false)) defender->rankSid = rankSid;
    };
  }
  if (!s.encodeRequest) s.encodeRequest = MapWarSchema::encodeRequest;
  if (!s.decodeReady) s.decodeReady = MapWarSchema::decodeReady;
  if (!s.decodeEnd) s.decodeEnd = MapWarSchema::decodeEnd;
  // The life report's encoder lives outside the services table, but is filled by the same rule:
  // only when empty.
  if (!MapWarBlood::encode) MapWarBlood::encode = MapWarSchema::encodeBlood;
  // The map model keeps the war's energy (its loadout: WireMapWarModel).
  if (!s.setEnergy) s.setEnergy = [](std::int32_t energy) { Slg::instance().EnergyCount(energy); };
  if (!s.inSlg) s.inSlg = [] { return Slg::instance().InSlg(); };
  if (!s.inSoloWar) s.inSoloWar = [] { return Slg::instance().InSoloWar(); };
  if (!s.battleReady) s.battleReady = [] { call(battleSessionHooks().battleReady); };
  if (!s.onBattleReady) s.onBattleReady = [] { BattleManager::OnBattleReady(); };
  if (!s.onBattleEnd) s.onBattleEnd = [](std::shared_ptr<BattleReport> report) { BattleManager::OnBattleEnd(std::move(report)); };
}

}  // namespace

void InstallMapWarReplies() {
  // Both steps leave filled hooks alone, so one installed earlier wins over these defaults. The
  // replies are bound last, when the table is ready for them.
  wireSessionDefaults(mapWarServices());
  WireMapWarModel(mapWarServices());
  BindReply(1312, &MapWarBattles::SLG_STARTTIME_RSP);
  BindReply(2010, &MapWarBattles::SLG_FIGHT_OVER_COMMAND);
  BindReply(2020, &MapWarBattles::ATTACK_PK_ATTACK_FORMATION);
  BindReply(4010, &MapWarBattles::CORPS_WAR_MATCH_NPC);
  BindReply(4011, &MapWarBattles::SLG_BATTLE_END);
}

/*
 * Implements the turret and guard services once, as a template over the kind. Requests go out by
 * uid or row id; reply handlers parse through defence_units, then change the idle list, a station
 * or the job lists, and broadcast an event. A timer that runs out comes back through produceOver
 * or upgradeOver, which drops the job and then tells the server. A station uid of 0 stands for the
 * idle list throughout, any other value for one of the player's stations.
 */
#include "base/turrets/DefenceService.h"

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceUnits.h"
#include "core/Messenger.h"
#include "player/GameRequests.h"
#include "player/Player.h"

using Corvane::Net::ByteBuffer;
using defence_units::HeldPlayer;
using defence_units::RefreshFactoryEffect;

// ---- the kinds ----

std::shared_ptr<Fort> TurretDefenceKind::Make(std::int16_t sid) { return defence_units::OwnedFortOf(sid); }
void TurretDefenceKind::Produced(const std::shared_ptr<TurretProduceEvent>& event, const std::shared_ptr<Fort>& unit) {
  Messenger::Broadcast(EGameEvent::E_OnFortAdded, unit);
  Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_RSP, event, unit);
}
// An idle turret occupies no slot, so the index from its last mount is reset.
void TurretDefenceKind::Idled(Fort& unit) { unit.index = -1; }
void TurretDefenceKind::RemoveFromStation(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid) {
  RemoveTurret(station, uid);
}
void TurretDefenceKind::ReplaceInStation(ColonizeStation& station, const std::shared_ptr<Fort>& unit) {
  station.ReplaceTurret(unit);
}

std::shared_ptr<GuardSatellite> GuardDefenceKind::Make(std::int16_t sid) { return defence_units::OwnedGuardOf(sid); }
void GuardDefenceKind::Produced(const std::shared_ptr<GuardProduceEvent>& event, const std::shared_ptr<GuardSatellite>& unit) {
  Messenger::Broadcast(EGameEvent::E_Guard_BUILD_RSP, event, unit);
}
void GuardDefenceKind::RemoveFromStation(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid) {
  station->RemoveGuard(uid);
}
void GuardDefenceKind::ReplaceInStation(ColonizeStation& station, const std::shared_ptr<GuardSatellite>& unit) {
  station.ReplaceGuard(unit);
}

// ---- the service ----

template <class Kind>
DefenceService<Kind>::DefenceService()
    : produce_({.withSid = true,
                .takeWorker = Kind::UseProduceWorker,
                .freeWorker = Kind::BackProduceWorker,
                .fill =
                    [](ProduceEvent& e, const UnitJobRecord& r) {
                      // The kind's constants are pointers to members, so one lambda fills
                      // differently named fields: fortSid and fortUid for turrets, guardtSid and
                      // guardUid for guards.
                      e.*Kind::kProduceSid = r.sid;
                      // Upgrade jobs, set up below, get the uid alone, because their records are
                      // read without a row id.
                      e.*Kind::kProduceUid = r.uid;
                    },
                .timeOver = [this](std::int32_t uid) { produceOver(uid); }}),
      upgrade_({.withSid = false,
                .takeWorker = Kind::UseUpgradeWorker,
                .freeWorker = Kind::BackUpgradeWorker,
                .fill = [](UpgradeEvent& e, const UnitJobRecord& r) { e.*Kind::kUpgradeUid = r.uid; },
                .timeOver = [this](std::int32_t uid) { upgradeOver(uid); }}) {}

template <class Kind>
void DefenceService<Kind>::SendSell(std::int32_t uid) {
  sendUidReq(2, Kind::SELL_WATCHED, uid);
}

template <class Kind>
void DefenceService<Kind>::sendProduce(std::int16_t sid) {
  SendGameRequest(Kind::REQ, 1, true, [sid](ByteBuffer& b) { b.writeShort(sid); });
}

template <class Kind>
void DefenceService<Kind>::sendUidReq(std::uint8_t subId, bool watched, std::int32_t uid) {
  defence_units::SendUid(Kind::REQ, subId, watched, uid);
}

template <class Kind>
void DefenceService<Kind>::sendFinishBuild(std::int32_t uid) {
  // The job is dropped before the request is sent, without waiting for the server's answer.
  removeProduceEvent(uid);
  // Finish and time-over requests share one main id for both kinds, so the sub id alone tells them
  // apart: finishing a turret build sends 14, a guard build 47.
  defence_units::SendUid(BUILD_ALL_REQ, Kind::FINISH_BUILD, true, uid);
}

template <class Kind>
void DefenceService<Kind>::sendFinishUpgrade(std::int32_t uid) {
  removeUpgradeEvent(uid);
  defence_units::SendUid(BUILD_ALL_REQ, Kind::FINISH_UPGRADE, true, uid);
}

template <class Kind>
void DefenceService<Kind>::addProduceEvent(const std::shared_ptr<ProduceEvent>& event) {
  produce_.Add(event);
  RefreshFactoryEffect();
}

template <class Kind>
void DefenceService<Kind>::addUpgradeEvent(const std::shared_ptr<UpgradeEvent>& event) {
  upgrade_.Add(event);
  RefreshFactoryEffect();
}

template <class Kind>
void DefenceService<Kind>::removeProduceEvent(std::int32_t uid) {
  // The job must be fetched before Remove takes it out of the list. A uid without a job leaves the
  // previously kept one in place.
  if constexpr (Kind::KEEPS_DROPPED) {
    if (auto job = produce_.Get(uid)) droppedProduce_ = job;
  }
  produce_.Remove(uid);
  RefreshFactoryEffect();
  // Sent even when no job had the uid. Dropping an upgrade has no such event.
  Messenger::Broadcast(Kind::PRODUCE_REMOVED, uid);
}

template <class Kind>
void DefenceService<Kind>::removeUpgradeEvent(std::int32_t uid) {
  if constexpr (Kind::KEEPS_DROPPED) {
    if (auto job = upgrade_.Get(uid)) droppedUpgrade_ = job;
  }
  upgrade_.Remove(uid);
  RefreshFactoryEffect();
}

template <class Kind>
void DefenceService<Kind>::produceOver(std::int32_t uid) {
  // The path for a timer that ran out. It differs from finish-now in its sub id (46 against 47 for
  // guards) and in being sent unwatched.
  removeProduceEvent(uid);
  defence_units::SendUid(BUILD_ALL_REQ, Kind::BUILD_OVER, false, uid);
}

template <class Kind>
void DefenceService<Kind>::upgradeOver(std::int32_t uid) {
  removeUpgradeEvent(uid);
  defence_units::SendUid(BUILD_ALL_REQ, Kind::UPGRADE_OVER, false, uid);
}

template <class Kind>
typename DefenceService<Kind>::Units DefenceService<Kind>::readUnits(ByteBuffer& b, bool add, bool isNew) {
  const int n = b.readShort();
  // Every entry is parsed before units_ is touched, so an unknown row id throws with the idle list
  // still as it was. A count of zero or less reads nothing, yet still empties the list unless add
  // is set.
  Units read = defence_units::ReadUnits(b, n, Kind::Make);
  if (!add) units_.clear();
  for (const auto& unit : read) {
    unit->isNew = isNew;
    units_.push_back(unit);
  }
  return read;
}

template <class Kind>
bool DefenceService<Kind>::removeIdle(std::int32_t uid) {
  return defence_units::RemoveByUid(units_, uid);
}

template <class Kind>
void DefenceService<Kind>::removeUnit(std::int32_t stationUid, std::int32_t uid) {
  if (stationUid == 0) {
    removeIdle(uid);
    return;
  }
  // A station the player lacks is logged and nothing is removed.
  if (auto station = defence_units::StationOrWarn(stationUid, uid)) Kind::RemoveFromStation(station, uid);
}

template <class Kind>
void DefenceService<Kind>::replaceUnit(const std::shared_ptr<Unit>& unit, std::int32_t stationUid) {
  if (!unit) return;
  if (stationUid != 0) {
    colonialAdd(unit, stationUid);
    return;
  }
  // The old copy goes first, or the list would hold the uid twice. The new one lands at the end:
  // replacing 6 in 5, 6, 7 gives 5, 7, 6. A uid not held before is simply added.
  removeIdle(unit->uid);
  Kind::Idled(*unit);
  units_.push_back(unit);
}

template <class Kind>
void DefenceService<Kind>::colonialAdd(const std::shared_ptr<Unit>& unit, std::int32_t stationUid) {
  // The unit must not be null here; replaceUnit checks that before calling. The station uid is set
  // even if the lookup below finds no station.
  unit->colonizeUid = stationUid;
  if (auto station = defence_units::StationOrWarn(stationUid, unit->uid)) Kind::ReplaceInStation(*station, unit);
}

// ---- replies ----

template <class Kind>
void DefenceService<Kind>::onProduce(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const auto start = defence_units::ReadProductionStart(b, p);
  if (!start) return;
  // Make runs before the job starts, so an unknown row id throws before the job list or the
  // crystal changes. The unit made here is handed to the kind's event and is not put in units_.
  std::shared_ptr<Unit> unit = Kind::Make(start->record.sid);
  unit->uid = start->record.uid;
  auto event = produce_.Start(start->record);
  RefreshFactoryEffect();
  // On success ReadProductionStart leaves the crystal to its caller, unlike the sale and upgrade
  // readers, which set it themselves.
  p.Crystal(start->crystal);
  Kind::Produced(event, unit);
}

template <class Kind>
void DefenceService<Kind>::OnSell(ByteBuffer& b) {
  const auto sale = defence_units::ReadSale(b, HeldPlayer());
  // A refusal has already shown its text inside ReadSale, so nothing is removed or broadcast.
  if (!sale) return;
  removeUnit(sale->stationUid, sale->uid);
  Messenger::Broadcast(Kind::SOLD, sale->stationUid, sale->uid);
}

template <class Kind>
void DefenceService<Kind>::OnUpgrade(ByteBuffer& b) {
  const auto start = defence_units::ReadUpgradeStart(b, HeldPlayer());
  if (!start) return;
  auto event = upgrade_.Start(start->record);
  RefreshFactoryEffect();
  Messenger::Broadcast(Kind::UPGRADE_STARTED, event, start->stationUid);
}

template <class Kind>
void DefenceService<Kind>::OnUpgraded(ByteBuffer& b) {
  const std::int32_t stationUid = b.readInt();
  // A count of 1 yields exactly one unit or throws, so front() has an element.
  std::shared_ptr<Unit> unit = defence_units::ReadUnits(b, 1, Kind::Make).front();
  replaceUnit(unit, stationUid);
  Messenger::Broadcast(Kind::UPGRADED, unit);
}

template <class Kind>
void DefenceService<Kind>::setCoin(std::int32_t coin) {
  HeldPlayer().Coin(coin);
}

template <class Kind>
void DefenceService<Kind>::OnBuildDone(ByteBuffer& b) {
  // Only a false flag is followed by more fields to read: the text and the production timer list,
  // without a coin. The event below goes out in both cases.
  if (!b.readBool()) readRefusal(b, produce_, false);
  Messenger::Broadcast(Kind::BUILD_CHECKED);
}

// The header declares these instantiations extern, and the member bodies are visible only here. A
// further kind needs its own line, or its users fail to link.
template class DefenceService<TurretDefenceKind>;
template class DefenceService<GuardDefenceKind>;

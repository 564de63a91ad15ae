/*
 * Carries out turret requests and applies the replies to the idle list, the job tables and the
 * stations' slot maps. An install leaves list and slots alone until its reply: InstallTurret
 * checks slot and energy, remembers the station and sends, then OnInstall moves the turret into
 * the slot. An uninstall works ahead of its reply: UnInstallTurret moves the turret at once, and
 * OnUninstall rereads the stations on a refusal. Refused finishes and cancels go through
 * readRefusal with the job table concerned.
 */
#include "base/turrets/TurretManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceUnits.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/map/Slg.h"
#include "battle/units/ColonizeShipBehaviour.h"

using Corvane::Net::ByteBuffer;
using defence_units::HeldPlayer;
using defence_units::RefreshFactoryEffect;
using defence_units::SendUid;

namespace {

// The colonize station of the colony ship on the stage, or none.
std::shared_ptr<ColonizeStation> shownStation() {
  // The ship on the stage may be gone, so callers have to expect a null station.
  ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
  return ship ? ship->colonizeStation : nullptr;
}

// The station record of a refused install or uninstall, set as the player's list.
void rereadStations(Player& p, ByteBuffer& b) { p.ColonizeStationList(p.bytesReadColonizeStationList(b, false)); }

}  // namespace

const std::vector<std::int16_t>& TurretManager::HandledReplies() {
  // The same ids as the table in RegistNetHandler, so a new reply has to be entered in both.
  static const std::vector<std::int16_t> ids = {
      TURRET_BUILD_RSP,        TURRET_SELL_RSP,           TURRET_UPGRADE_RSP, TURRET_UNINSTALL_RSP, TURRET_INSTALL_RSP,
      TURRET_BLD_DONE_RSP,     TURRET_BUILD_FINISH_RSP,   TURRET_BUILD_CANCEL_RSP, TURRET_ADD,      TURRET_UPG_DONE_RSP,
      TURRET_UPGRADE_FINISH_RSP, TURRET_UPGRADE_CANCEL_RSP, TURRET_UPG,         ADD_TURRET};
  return ids;
}

TurretManager* TurretManager::Find() {
  // Null when no manager is registered under the name or when it is of another type.
  return dynamic_cast<TurretManager*>(GeneralManager::FindManager("TurretManager"));
}

void TurretManager::UnInitialize() {
  // Clear takes each countdown off the timer service but frees no workers; the pool resets those
  // itself.
  produce_.Clear();
  upgrade_.Clear();
}

void TurretManager::RegistNetHandler() {
  const std::pair<std::int16_t, Handler<TurretManager>> entries[] = {
      {TURRET_BUILD_RSP, &TurretManager::OnBuild},
      {TURRET_SELL_RSP, &TurretManager::OnSell},
      {TURRET_UPGRADE_RSP, &TurretManager::OnUpgrade},
      {TURRET_UNINSTALL_RSP, &TurretManager::OnUninstall},
      {TURRET_INSTALL_RSP, &TurretManager::OnInstall},
      {TURRET_BLD_DONE_RSP, &TurretManager::OnBuildDone},
      {TURRET_BUILD_FINISH_RSP, &TurretManager::OnBuildFinish},
      {TURRET_BUILD_CANCEL_RSP, &TurretManager::OnBuildCancel},
      {TURRET_ADD, &TurretManager::OnAdd},
      {TURRET_UPG_DONE_RSP, &TurretManager::OnUpgradeDone},
      {TURRET_UPGRADE_FINISH_RSP, &TurretManager::OnUpgradeFinish},
      {TURRET_UPGRADE_CANCEL_RSP, &TurretManager::OnUpgradeCancel},
      {TURRET_UPG, &TurretManager::OnUpgraded},
      {ADD_TURRET, &TurretManager::OnAddPush}};
  registerHandlers<TurretManager>(this, entries);
}

// ---- queries ----

std::shared_ptr<const AmmunitionBuilding> TurretManager::turretFactory() { return defence_units::TurretFactory(); }

TurretManager::Forts TurretManager::GetForts() {
  Forts list(units_.begin(), units_.end());
  // This writes to the held turrets, not to copies: the uid left from an earlier station is wiped,
  // so 0 marks an idle turret.
  for (const auto& fort : list) fort->colonizeUid = 0;
  defence_units::SortForDisplay(list);
  // Without a player there are no stations to walk, and the idle turrets alone are the answer.
  if (!Player::player) return list;
  for (const auto& station : Player::player->ColonizeStationList()) {
    if (!station) continue;
    Forts installed;
    for (const auto& [slot, fort] : *station->forts) {
      if (!fort) continue;
      fort->colonizeUid = station->uid;
      installed.push_back(fort);
    }
    // Sorted per station before appending; sorting the joined list would mix the stations' turrets
    // with the idle ones.
    defence_units::SortForDisplay(installed);
    list.insert(list.end(), installed.begin(), installed.end());
  }
  return list;
}

TurretManager::Forts TurretManager::GetForts_Equipped(std::int32_t stationUid) const {
  Forts list;
  // On the strategic map the stations are the map's own records, whose slots change there.
  for (const auto& station : Slg::instance().StationsInPlay()) {
    if (!station || station->uid != stationUid) continue;
    for (const auto& [slot, fort] : *station->forts) list.push_back(fort);
  }
  return list;
}

bool TurretManager::Full() const {
  // Counts idle turrets alone, so installing one makes room for another.
  return defence_units::LimitReached(units_.size(), "turretMaxCountLimit", "turretMaxCountLimit2");
}

// ---- requests ----

void TurretManager::SendCancelBuild(std::int32_t uid) {
  RemoveIdleTurret(uid);
  SendUid(BUILD_ALL_REQ, 16, true, uid);
}

void TurretManager::SendCancelUpgrade(std::int32_t uid) { SendUid(BUILD_ALL_REQ, 19, true, uid); }

void TurretManager::sendInstallTurret(std::int32_t stationUid, std::int32_t uid, std::int8_t slot) {
  // The success reply names just the turret and the slot, so OnInstall depends on this uid to find
  // the station.
  pendingInstallUid_ = stationUid;
  SendGameRequest(COLONIZE_ALL_REQ, 1, false, [=](ByteBuffer& b) {
    b.writeInt(stationUid);
    b.writeInt(uid);
    b.writeByte(slot);
  });
}

void TurretManager::sendRemoveTurret(std::int32_t uid, std::int8_t slot) {
  auto station = shownStation();
  // Station uid 0 goes out when no colony ship is on the stage.
  const std::int32_t stationUid = station ? station->uid : 0;
  SendGameRequest(COLONIZE_ALL_REQ, 2, false, [=](ByteBuffer& b) {
    b.writeInt(stationUid);
    b.writeInt(uid);
    b.writeByte(slot);
  });
}

bool TurretManager::InstallTurret(std::int8_t slot, const std::shared_ptr<Fort>& fort) {
  auto station = shownStation();
  if (!station || !fort) return false;
  // The slot has to be both unlocked and empty, since installing into a taken slot would displace
  // its turret.
  if (!station->checkTurretUnlock(slot) || station->forts->contains(slot)) return false;
  if (station->IsPopAvaliable(fort->needPop)) {
    // Held weakly, so a pending install does not keep a station alive; the uid set by
    // sendInstallTurret serves as the fallback.
    pendingInstall_ = station;
    sendInstallTurret(station->uid, fort->uid, slot);
    PlayDefenceSound("SE_Switch_Turret");
    return true;
  }
  WarnKey(ColonizeFactoryAtTop() ? "not_enough_energy_2" : "not_enough_energy");
  return false;
}

void TurretManager::UnInstallTurret(std::int8_t slot) {
  auto station = shownStation();
  const bool held = Player::player && station && station->forts->contains(slot);
  if (held) PlayDefenceSound("SE_removeTurret");
  // Kept as the game has it: the top-level text whatever the factory's level.
  auto factory = turretFactory();
  // The clamp matters for the cast: a turretMaxCount of -1 would turn into a huge size_t that no
  // count reaches, while 0 reads as full at once.
  if (factory && units_.size() >= static_cast<std::size_t>(std::max(0, factory->turretMaxCount))) {
    WarnKey("turretMaxCountLimit2");
    return;
  }
  if (!held) return;
  // From here the turret is idle locally although the reply is still to come; OnUninstall relies
  // on this when it handles a refusal.
  std::shared_ptr<Fort> fort = unInstallTurret(station, slot);
  if (!fort) return;
  // No slot holds it any more, and -1 cannot be mistaken for slot 0.
  fort->index = -1;
  units_.push_back(fort);
  sendRemoveTurret(fort->uid, slot);
}

// ---- replies ----

void TurretManager::OnUninstall(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (b.readBool()) {
    if (auto station = shownStation()) {
      // The shown station can be a different object from the player's record with the same uid;
      // the record then takes over its slots, which changed when the request was sent.
      if (auto record = p.getColonizeStationByUID(station->uid); record && record != station) record->forts = station->forts;
    }
    Messenger::Broadcast(EGameEvent::E_OnUninstallTurret_Success);
    return;
  }
  const std::string text = b.readUTF();
  rereadStations(p, b);
  // The turrets taken out ahead of the reply are installed still: not idle.
  for (const auto& station : p.ColonizeStationList()) {
    if (!station) continue;
    for (const auto& [slot, fort] : *station->forts) {
      // For example, turret 7 was moved to the idle list on sending and the reread stations still
      // hold it: dropping the idle entry keeps it from being listed twice.
      if (fort) RemoveIdleTurret(fort->uid);
    }
  }
  WarnServerText(text);
}

void TurretManager::OnInstall(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    // Text, stations, count and turrets are read in wire order into locals, so a message that
    // breaks off leaves the player and the idle list untouched.
    auto stations = p.bytesReadColonizeStationList(b, false);
    const int n = b.readShort();
    auto read = defence_units::ReadForts(b, n);
    p.ColonizeStationList(stations);
    // The server's list replaces the idle list outright.
    units_.assign(read.begin(), read.end());
    pendingInstall_.reset();
    WarnServerText(text);
    Messenger::Broadcast(EGameEvent::E_TURRET_INSTALL_RSP, false, std::int32_t{0});
    return;
  }
  const std::int32_t uid = b.readInt();
  const std::int8_t slot = b.readByte();
  auto it = std::find_if(units_.begin(), units_.end(), [uid](const auto& f) { return f && f->uid == uid; });
  // A turret that is not idle leaves nothing to move, so the success is just announced.
  if (it == units_.end()) {
    Messenger::Broadcast(EGameEvent::E_TURRET_INSTALL_RSP, true, uid);
    return;
  }
  // The station the install named, even when another one is shown by now.
  std::shared_ptr<ColonizeStation> station = pendingInstall_.lock();
  // The remembered object counts only if its uid matches: sendInstallTurret called directly
  // changes the uid but not the pointer.
  if (!station || station->uid != pendingInstallUid_) station = p.getColonizeStationByUID(pendingInstallUid_);
  // Checked before the erase, so the turret stays in the idle list when its station cannot be
  // found.
  if (!station) {
    plat::log::warning(fmt::format("turret {} installed in station {}, which the player lacks", uid, pendingInstallUid_));
    return;
  }
  // The erase would destroy the list's reference, so the turret is held here first.
  std::shared_ptr<Fort> fort = *it;
  units_.erase(it);
  fort->index = slot;
  installTurret(station, slot, fort);
  if (auto record = p.getColonizeStationByUID(station->uid); record && record != station) record->forts = station->forts;
}

void TurretManager::OnBuildFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    p.Coin(b.readInt());
  } else {
    readRefusal(b, produce_, true);
  }
  // The reply id travels along as a second argument, unlike in the cancel broadcast.
  Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_FINISH_RSP, ok, TURRET_BUILD_FINISH_RSP);
}

void TurretManager::OnBuildCancel(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    // Kept as the game has it: the value is set as metal.
    p.Metal(b.readInt());
  } else {
    readRefusal(b, produce_, false);
  }
  Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_CANCEL_RSP, ok);
}

void TurretManager::OnAdd(ByteBuffer& b) {
  const int n = b.readByte_();
  auto read = defence_units::ReadForts(b, n);
  for (const auto& fort : read) {
    fort->isNew = true;
    units_.push_back(fort);
  }
  // A second loop, so that a listener to the first turret's broadcast already finds the whole
  // batch in the idle list.
  for (const auto& fort : read) Messenger::Broadcast(EGameEvent::E_TURRET_ADD, fort);
}

void TurretManager::OnUpgradeDone(ByteBuffer& b) {
  // Success changes nothing here. A refusal carries the full upgrade list, which replaces the jobs
  // held: those it no longer names stop and free their workers.
  if (!b.readBool()) upgrade_.ReadList(b);
}

void TurretManager::OnUpgradeFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (b.readBool()) {
    // The station uid precedes the coins and is sent on success only, which is why the refusal
    // broadcasts 0.
    const std::int32_t stationUid = b.readInt();
    p.Coin(b.readInt());
    Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, true, stationUid);
    return;
  }
  readRefusal(b, upgrade_, true);
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, false, std::int32_t{0});
}

void TurretManager::OnUpgradeCancel(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  // Read ahead of the branch because both outcomes carry it, unlike in OnUpgradeFinish.
  const std::int32_t stationUid = b.readInt();
  if (ok) {
    p.Crystal(b.readInt());
  } else {
    readRefusal(b, upgrade_, false);
  }
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP, ok, stationUid);
}

bool InstallTurretManager() {
  return GeneralManager::SetFactory("TurretManager", [] { return std::make_unique<TurretManager>(); });
}

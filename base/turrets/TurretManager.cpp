#include "base/turrets/TurretManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceUnits.h"
#include "base/turrets/StationUnits.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"

using Corvane::Net::ByteBuffer;
using defence_units::HeldPlayer;
using defence_units::RefreshFactoryEffect;
using defence_units::SendUid;

namespace {

// The colonize station of the colony ship on the stage, or none.
std::shared_ptr<ColonizeStation> shownStation() {
  ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
  return ship ? ship->colonizeStation : nullptr;
}

// The station record of a refused install or uninstall, set as the player's list.
void rereadStations(Player& p, ByteBuffer& b) { p.ColonizeStationList(p.bytesReadColonizeStationList(b, false)); }

}  // namespace

TurretManager::TurretManager()
    : produce_({.withSid = true,
                .takeWorker = SCVManager::UseTurretBuild,
                .freeWorker = SCVManager::BackTurretBuild,
                .fill =
                    [](TurretProduceEvent& e, const UnitJobRecord& r) {
                      e.fortSid = r.sid;
                      e.fortUid = r.uid;
                    },
                .timeOver = [this](std::int32_t uid) { produceOver(uid); }}),
      upgrade_({.withSid = false,
                .takeWorker = SCVManager::UseTurretUp,
                .freeWorker = SCVManager::BackTurretUp,
                .fill = [](TurretUpgradeEvent& e, const UnitJobRecord& r) { e.fortUid = r.uid; },
                .timeOver = [this](std::int32_t uid) { upgradeOver(uid); }}) {}

const std::vector<std::int16_t>& TurretManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {
      TURRET_BUILD_RSP,        TURRET_SELL_RSP,           TURRET_UPGRADE_RSP, TURRET_UNINSTALL_RSP, TURRET_INSTALL_RSP,
      TURRET_BLD_DONE_RSP,     TURRET_BUILD_FINISH_RSP,   TURRET_BUILD_CANCEL_RSP, TURRET_ADD,      TURRET_UPG_DONE_RSP,
      TURRET_UPGRADE_FINISH_RSP, TURRET_UPGRADE_CANCEL_RSP, TURRET_UPG,         ADD_TURRET};
  return ids;
}

TurretManager* TurretManager::Find() {
  return dynamic_cast<TurretManager*>(GeneralManager::FindManager("TurretManager"));
}

void TurretManager::UnInitialize() {
  produce_.Clear();
  upgrade_.Clear();
}

void TurretManager::RegistNetHandler() {
  using Handler = void (TurretManager::*)(ByteBuffer&);
  const std::pair<std::int16_t, Handler> entries[] = {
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
  for (const auto& entry : entries) {
    GeneralManager::RegistProtocal(entry.first, [this, handler = entry.second](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  }
}

// ---- queries ----

std::shared_ptr<const AmmunitionBuilding> TurretManager::turretFactory() { return defence_units::TurretFactory(); }

TurretManager::Forts TurretManager::GetForts() {
  Forts list(forts_.begin(), forts_.end());
  for (const auto& fort : list) fort->colonizeUid = 0;
  defence_units::SortForDisplay(list);
  if (!Player::player) return list;
  for (const auto& station : Player::player->ColonizeStationList()) {
    if (!station) continue;
    Forts installed;
    for (const auto& [slot, fort] : *station->forts) {
      if (!fort) continue;
      fort->colonizeUid = station->uid;
      installed.push_back(fort);
    }
    defence_units::SortForDisplay(installed);
    list.insert(list.end(), installed.begin(), installed.end());
  }
  return list;
}

TurretManager::Forts TurretManager::GetForts_Equipped(std::int32_t stationUid) const {
  Forts list;
  if (!Player::player) return list;
  for (const auto& station : Player::player->ColonizeStationList()) {
    if (!station || station->uid != stationUid) continue;
    for (const auto& [slot, fort] : *station->forts) list.push_back(fort);
  }
  return list;
}

bool TurretManager::Full() const {
  return defence_units::LimitReached(forts_.size(), "turretMaxCountLimit", "turretMaxCountLimit2");
}

// ---- requests ----

void TurretManager::SendProduceTurret(std::int16_t sid) {
  SendGameRequest(TURRET_REQ, 1, true, [sid](ByteBuffer& b) { b.writeShort(sid); });
}
void TurretManager::SendSell(std::int32_t uid) { SendUid(TURRET_REQ, 2, true, uid); }
void TurretManager::SendUpgradeTurret(std::int32_t uid) { SendUid(TURRET_REQ, 3, true, uid); }
void TurretManager::SendOneBtnUpgradeTurret(std::int32_t uid) { SendUid(TURRET_REQ, 4, false, uid); }

void TurretManager::SendFinishBuild(std::int32_t uid) {
  RemoveTurretProduceEvent(uid);
  SendUid(BUILD_ALL_REQ, 14, true, uid);
}

void TurretManager::SendCancelBuild(std::int32_t uid) {
  RemoveIdleTurret(uid);
  SendUid(BUILD_ALL_REQ, 16, true, uid);
}

void TurretManager::SendFinishUpgrade(std::int32_t uid) {
  RemoveTurretUpgradeEvent(uid);
  SendUid(BUILD_ALL_REQ, 17, true, uid);
}

void TurretManager::SendCancelUpgrade(std::int32_t uid) { SendUid(BUILD_ALL_REQ, 19, true, uid); }

void TurretManager::sendInstallTurret(std::int32_t stationUid, std::int32_t uid, std::int8_t slot) {
  pendingInstallUid_ = stationUid;
  SendGameRequest(COLONIZE_ALL_REQ, 1, false, [=](ByteBuffer& b) {
    b.writeInt(stationUid);
    b.writeInt(uid);
    b.writeByte(slot);
  });
}

void TurretManager::sendRemoveTurret(std::int32_t uid, std::int8_t slot) {
  auto station = shownStation();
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
  if (!station_units::CheckTurretUnlock(*station, slot) || station->forts->contains(slot)) return false;
  if (station_units::IsPopAvaliable(*station, fort->needPop)) {
    pendingInstall_ = station;
    sendInstallTurret(station->uid, fort->uid, slot);
    PlayDefenceSound("SE_Switch_Turret");
    return true;
  }
  bool factoryAtTop = false;
  if (Player::player && Player::player->Buildings()) {
    const auto& buildings = *Player::player->Buildings();
    auto it = buildings.find(Building::BLD_COLONIZE_FACTORY);
    factoryAtTop = it != buildings.end() && it->second && it->second->IsMax();
  }
  WarnKey(factoryAtTop ? "not_enough_energy_2" : "not_enough_energy");
  return false;
}

void TurretManager::UnInstallTurret(std::int8_t slot) {
  auto station = shownStation();
  const bool held = Player::player && station && station->forts->contains(slot);
  if (held) PlayDefenceSound("SE_removeTurret");
  // Kept as the game has it: the top-level text whatever the factory's level.
  auto factory = turretFactory();
  if (factory && forts_.size() >= static_cast<std::size_t>(std::max(0, factory->turretMaxCount))) {
    WarnKey("turretMaxCountLimit2");
    return;
  }
  if (!held) return;
  std::shared_ptr<Fort> fort = station_units::UnInstallTurret(station, slot);
  if (!fort) return;
  fort->index = -1;
  forts_.push_back(fort);
  sendRemoveTurret(fort->uid, slot);
}

// ---- bookkeeping ----

void TurretManager::AddTurretProduceEvent(const std::shared_ptr<TurretProduceEvent>& event) {
  produce_.Add(event);
  RefreshFactoryEffect();
}

void TurretManager::AddTurretUpgradeEvent(const std::shared_ptr<TurretUpgradeEvent>& event) {
  upgrade_.Add(event);
  RefreshFactoryEffect();
}

void TurretManager::RemoveTurretProduceEvent(std::int32_t uid) {
  produce_.Remove(uid);
  RefreshFactoryEffect();
  Messenger::Broadcast(EGameEvent::E_Turret_BuildDone, uid);
}

void TurretManager::RemoveTurretUpgradeEvent(std::int32_t uid) {
  upgrade_.Remove(uid);
  RefreshFactoryEffect();
}

void TurretManager::produceOver(std::int32_t uid) {
  RemoveTurretProduceEvent(uid);
  SendUid(BUILD_ALL_REQ, 15, false, uid);
}

void TurretManager::upgradeOver(std::int32_t uid) {
  RemoveTurretUpgradeEvent(uid);
  SendUid(BUILD_ALL_REQ, 18, false, uid);
}

TurretManager::Forts TurretManager::bytesReadFortList(ByteBuffer& b, bool add, bool isNew) {
  const int n = b.readShort();
  auto read = defence_units::ReadForts(b, n);
  Forts forts(read.begin(), read.end());
  if (!add) forts_.clear();
  for (const auto& fort : forts) {
    fort->isNew = isNew;
    forts_.push_back(fort);
  }
  return forts;
}

void TurretManager::addTurret(const std::shared_ptr<Fort>& fort) {
  if (fort) forts_.push_back(fort);
}

bool TurretManager::RemoveIdleTurret(std::int32_t uid) { return defence_units::RemoveByUid(forts_, uid); }

void TurretManager::RemoveTurret(std::int32_t stationUid, std::int32_t uid) {
  if (stationUid == 0) {
    RemoveIdleTurret(uid);
    return;
  }
  if (auto station = defence_units::StationOrWarn(stationUid, uid)) station_units::RemoveTurret(station, uid);
}

void TurretManager::ReplaceTurret(const std::shared_ptr<Fort>& fort, std::int32_t stationUid) {
  if (!fort) return;
  if (stationUid != 0) {
    Colonial_AddTurret(fort, stationUid);
    return;
  }
  RemoveIdleTurret(fort->uid);
  fort->index = -1;
  forts_.push_back(fort);
}

void TurretManager::Colonial_AddTurret(const std::shared_ptr<Fort>& fort, std::int32_t stationUid) {
  fort->colonizeUid = stationUid;
  if (auto station = defence_units::StationOrWarn(stationUid, fort->uid)) station_units::ReplaceTurret(*station, fort);
}

// ---- replies ----

void TurretManager::OnBuild(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const auto start = defence_units::ReadProductionStart(b, p);
  if (!start) return;
  std::shared_ptr<Fort> fort = defence_units::OwnedFortOf(start->record.sid);
  fort->uid = start->record.uid;
  auto event = produce_.Start(start->record);
  RefreshFactoryEffect();
  p.Crystal(start->crystal);
  Messenger::Broadcast(EGameEvent::E_OnFortAdded, fort);
  Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_RSP, event, fort);
}

void TurretManager::OnSell(ByteBuffer& b) {
  const auto sale = defence_units::ReadSale(b, HeldPlayer());
  if (!sale) return;
  RemoveTurret(sale->stationUid, sale->uid);
  Messenger::Broadcast(EGameEvent::E_TURRET_SELL_RSP, sale->stationUid, sale->uid);
}

void TurretManager::OnUpgrade(ByteBuffer& b) {
  const auto start = defence_units::ReadUpgradeStart(b, HeldPlayer());
  if (!start) return;
  auto event = upgrade_.Start(start->record);
  RefreshFactoryEffect();
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_RSP, event, start->stationUid);
}

void TurretManager::OnUninstall(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (b.readBool()) {
    if (auto station = shownStation()) {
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
      if (fort) RemoveIdleTurret(fort->uid);
    }
  }
  WarnServerText(text);
}

void TurretManager::OnInstall(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    auto stations = p.bytesReadColonizeStationList(b, false);
    const int n = b.readShort();
    auto read = defence_units::ReadForts(b, n);
    p.ColonizeStationList(stations);
    forts_.assign(read.begin(), read.end());
    pendingInstall_.reset();
    WarnServerText(text);
    Messenger::Broadcast(EGameEvent::E_TURRET_INSTALL_RSP, false, std::int32_t{0});
    return;
  }
  const std::int32_t uid = b.readInt();
  const std::int8_t slot = b.readByte();
  auto it = std::find_if(forts_.begin(), forts_.end(), [uid](const auto& f) { return f && f->uid == uid; });
  if (it == forts_.end()) {
    Messenger::Broadcast(EGameEvent::E_TURRET_INSTALL_RSP, true, uid);
    return;
  }
  // The station the install named, even when another one is shown by now.
  std::shared_ptr<ColonizeStation> station = pendingInstall_.lock();
  if (!station || station->uid != pendingInstallUid_) station = p.getColonizeStationByUID(pendingInstallUid_);
  if (!station) {
    plat::log::warning(fmt::format("turret {} installed in station {}, which the player lacks", uid, pendingInstallUid_));
    return;
  }
  std::shared_ptr<Fort> fort = *it;
  forts_.erase(it);
  fort->index = slot;
  station_units::InstallTurret(station, slot, fort);
  if (auto record = p.getColonizeStationByUID(station->uid); record && record != station) record->forts = station->forts;
}

void TurretManager::OnBuildDone(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    produce_.ReadList(b);
    WarnServerText(text);
  }
  Messenger::Broadcast(EGameEvent::E_TURRET_BLD_DONE_RSP);
}

void TurretManager::OnBuildFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    p.Coin(b.readInt());
  } else {
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    produce_.ReadList(b);
    p.Coin(coin);
    WarnServerText(text);
  }
  Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_FINISH_RSP, ok, TURRET_BUILD_FINISH_RSP);
}

void TurretManager::OnBuildCancel(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    // Kept as the game has it: the value is set as metal.
    p.Metal(b.readInt());
  } else {
    const std::string text = b.readUTF();
    produce_.ReadList(b);
    WarnServerText(text);
  }
  Messenger::Broadcast(EGameEvent::E_TURRET_BUILD_CANCEL_RSP, ok);
}

void TurretManager::OnAdd(ByteBuffer& b) {
  const int n = b.readByte_();
  auto read = defence_units::ReadForts(b, n);
  for (const auto& fort : read) {
    fort->isNew = true;
    forts_.push_back(fort);
  }
  for (const auto& fort : read) Messenger::Broadcast(EGameEvent::E_TURRET_ADD, fort);
}

void TurretManager::OnUpgradeDone(ByteBuffer& b) {
  if (!b.readBool()) upgrade_.ReadList(b);
}

void TurretManager::OnUpgradeFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (b.readBool()) {
    const std::int32_t stationUid = b.readInt();
    p.Coin(b.readInt());
    Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, true, stationUid);
    return;
  }
  const std::string text = b.readUTF();
  const std::int32_t coin = b.readInt();
  upgrade_.ReadList(b);
  p.Coin(coin);
  WarnServerText(text);
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_FINISH_RSP, false, std::int32_t{0});
}

void TurretManager::OnUpgradeCancel(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  const std::int32_t stationUid = b.readInt();
  if (ok) {
    p.Crystal(b.readInt());
  } else {
    const std::string text = b.readUTF();
    upgrade_.ReadList(b);
    WarnServerText(text);
  }
  Messenger::Broadcast(EGameEvent::E_TURRET_UPGRADE_CANCEL_RSP, ok, stationUid);
}

void TurretManager::OnUpgraded(ByteBuffer& b) {
  const std::int32_t stationUid = b.readInt();
  std::shared_ptr<Fort> fort = defence_units::ReadForts(b, 1).front();
  ReplaceTurret(fort, stationUid);
  Messenger::Broadcast(EGameEvent::E_TURRET_UPG, fort);
}

void TurretManager::OnAddPush(ByteBuffer& b) { bytesReadFortList(b, true, true); }

bool InstallTurretManager() {
  return GeneralManager::SetFactory("TurretManager", [] { return std::make_unique<TurretManager>(); });
}

#include "base/guards/GuardManager.h"

#include <algorithm>
#include <memory>
#include <utility>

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

using Corvane::Net::ByteBuffer;
using defence_units::HeldPlayer;
using defence_units::RefreshFactoryEffect;
using defence_units::SendUid;

GuardManager::GuardManager()
    : produce_({.withSid = true,
                .takeWorker = SCVManager::UseGuardBuild,
                .freeWorker = SCVManager::BackGuardBuild,
                .fill =
                    [](GuardProduceEvent& e, const UnitJobRecord& r) {
                      e.guardtSid = r.sid;
                      e.guardUid = r.uid;
                    },
                .timeOver = [this](std::int32_t uid) { produceOver(uid); }}),
      upgrade_({.withSid = false,
                .takeWorker = SCVManager::UseGuardUp,
                .freeWorker = SCVManager::BackGuardUp,
                .fill = [](GuardUpgradeEvent& e, const UnitJobRecord& r) { e.guardUid = r.uid; },
                .timeOver = [this](std::int32_t uid) { upgradeOver(uid); }}) {}

GuardManager* GuardManager::Find() { return dynamic_cast<GuardManager*>(GeneralManager::FindManager("GuardManager")); }

const std::vector<std::int16_t>& GuardManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {GUARD_PRODUCE_RSP,        GUARD_ADD,
                                                GUARD_SELL_RSP,           GUARD_UPGRADE_RSP,
                                                GUARD_UPGRADE_DONE,       GUARD_BLD_DONE_RSP,
                                                GUARD_PRODUCE_FINISH_RSP, GUARD_PRODUCE_CANCEL_RSP,
                                                GUARD_UPGRADE_FINISH_TIMEOVER, GUARD_UPGRADE_FINISH_RSP,
                                                GUARD_UPGRADE_CANCEL_RSP, ADD_GUARD};
  return ids;
}

void GuardManager::UnInitialize() {
  list_.clear();
  produce_.Clear();
  upgrade_.Clear();
  droppedProduce_.reset();
  droppedUpgrade_.reset();
  cancelProduce_.reset();
  cancelGuard_.reset();
  cancelUpgrade_.reset();
}

void GuardManager::RegistNetHandler() {
  using Handler = void (GuardManager::*)(ByteBuffer&);
  const std::pair<std::int16_t, Handler> entries[] = {
      {GUARD_PRODUCE_RSP, &GuardManager::OnProduce},
      {GUARD_ADD, &GuardManager::OnAdd},
      {GUARD_SELL_RSP, &GuardManager::OnSell},
      {GUARD_UPGRADE_RSP, &GuardManager::OnUpgrade},
      {GUARD_UPGRADE_DONE, &GuardManager::OnUpgraded},
      {GUARD_BLD_DONE_RSP, &GuardManager::OnBuildDone},
      {GUARD_PRODUCE_FINISH_RSP, &GuardManager::OnProduceFinish},
      {GUARD_PRODUCE_CANCEL_RSP, &GuardManager::OnProduceCancel},
      {GUARD_UPGRADE_FINISH_TIMEOVER, &GuardManager::OnUpgradeDone},
      {GUARD_UPGRADE_FINISH_RSP, &GuardManager::OnUpgradeFinish},
      {GUARD_UPGRADE_CANCEL_RSP, &GuardManager::OnUpgradeCancel},
      {ADD_GUARD, &GuardManager::OnAddPush}};
  for (const auto& entry : entries) {
    GeneralManager::RegistProtocal(entry.first, [this, handler = entry.second](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  }
}

// ---- queries ----

std::vector<std::shared_ptr<GuardSatellite>> GuardManager::GetGuads() {
  defence_units::SortForDisplay(list_);
  std::vector<std::shared_ptr<GuardSatellite>> all;
  for (const auto& guard : list_) {
    guard->colonizeUid = 0;
    all.push_back(guard);
  }
  if (!Player::player) return all;
  for (const auto& station : Player::player->ColonizeStationList()) {
    if (!station) continue;
    defence_units::SortForDisplay(station->guards);
    for (const auto& guard : station->guards) {
      guard->colonizeUid = station->uid;
      all.push_back(guard);
    }
  }
  return all;
}

bool GuardManager::GuardFull() const {
  return defence_units::LimitReached(list_.size(), "GuardMaxCountLimit", "GuardMaxCountLimit2");
}

// ---- requests ----

void GuardManager::SendProduceGuard(std::int16_t sid) {
  SendGameRequest(GUARD_REQ, 1, true, [sid](ByteBuffer& b) { b.writeShort(sid); });
}
void GuardManager::SendSell(std::int32_t uid) { SendUid(GUARD_REQ, 2, false, uid); }
void GuardManager::SendUpgradeGuard(std::int32_t uid) { SendUid(GUARD_REQ, 3, true, uid); }
void GuardManager::SendOneBtnUpgradeGuard(std::int32_t uid) { SendUid(GUARD_REQ, 4, false, uid); }

void GuardManager::SendCancelBuild(std::int32_t uid) {
  cancelGuard_.reset();
  auto it = std::find_if(list_.begin(), list_.end(), [uid](const auto& g) { return g && g->uid == uid; });
  if (it != list_.end()) {
    cancelGuard_ = *it;
    list_.erase(it);
  }
  cancelProduce_ = droppedProduce_ && droppedProduce_->guardUid == uid ? droppedProduce_ : nullptr;
  SendUid(BUILD_ALL_REQ, 42, true, uid);
}

void GuardManager::SendFinishUpgrade(std::int32_t uid) {
  RemoveGuardUpgradeEvent(uid);
  SendUid(BUILD_ALL_REQ, 44, true, uid);
}

void GuardManager::SendCancelUpgrade(std::int32_t uid) {
  cancelUpgrade_ = droppedUpgrade_ && droppedUpgrade_->guardUid == uid ? droppedUpgrade_ : nullptr;
  SendUid(BUILD_ALL_REQ, 45, true, uid);
}

void GuardManager::SendFinishBuild(std::int32_t uid) {
  RemoveGuardProduceEvent(uid);
  SendUid(BUILD_ALL_REQ, 47, true, uid);
}

// ---- bookkeeping ----

void GuardManager::AddGuardProduceEvent(const std::shared_ptr<GuardProduceEvent>& event) {
  produce_.Add(event);
  RefreshFactoryEffect();
}

void GuardManager::AddGuardUpgradeEvent(const std::shared_ptr<GuardUpgradeEvent>& event) {
  upgrade_.Add(event);
  RefreshFactoryEffect();
}

void GuardManager::RemoveGuardProduceEvent(std::int32_t uid) {
  if (auto job = produce_.Get(uid)) droppedProduce_ = job;
  produce_.Remove(uid);
  RefreshFactoryEffect();
  Messenger::Broadcast(EGameEvent::E_Guard_Bld_Done, uid);
}

void GuardManager::RemoveGuardUpgradeEvent(std::int32_t uid) {
  if (auto job = upgrade_.Get(uid)) droppedUpgrade_ = job;
  upgrade_.Remove(uid);
  RefreshFactoryEffect();
}

void GuardManager::produceOver(std::int32_t uid) {
  RemoveGuardProduceEvent(uid);
  SendUid(BUILD_ALL_REQ, 46, false, uid);
}

void GuardManager::upgradeOver(std::int32_t uid) {
  RemoveGuardUpgradeEvent(uid);
  SendUid(BUILD_ALL_REQ, 43, false, uid);
}

GuardManager::Guards GuardManager::BytesReadGuardLis(ByteBuffer& b, bool add, bool isNew) {
  const int n = b.readShort();
  Guards read = defence_units::ReadGuards(b, n);
  if (!add) list_.clear();
  for (const auto& guard : read) {
    guard->isNew = isNew;
    list_.push_back(guard);
  }
  return read;
}

void GuardManager::AddGuard(const std::shared_ptr<OwnedGuard>& guard) {
  if (guard) list_.push_back(guard);
}

bool GuardManager::RemoveIdleGuard(std::int32_t uid) { return defence_units::RemoveByUid(list_, uid); }

void GuardManager::RemoveGuard(std::int32_t stationUid, std::int32_t uid) {
  if (stationUid == 0) {
    RemoveIdleGuard(uid);
    return;
  }
  if (auto station = defence_units::StationOrWarn(stationUid, uid)) station_units::RemoveGuard(*station, uid);
}

void GuardManager::ReplaceGuard(const std::shared_ptr<OwnedGuard>& guard, std::int32_t stationUid) {
  if (!guard) return;
  if (stationUid != 0) {
    Colonial_AddGuard(guard, stationUid);
    return;
  }
  RemoveIdleGuard(guard->uid);
  list_.push_back(guard);
}

void GuardManager::Colonial_AddGuard(const std::shared_ptr<OwnedGuard>& guard, std::int32_t stationUid) {
  guard->colonizeUid = stationUid;
  if (auto station = defence_units::StationOrWarn(stationUid, guard->uid)) station_units::ReplaceGuard(*station, guard);
}

// ---- replies ----

void GuardManager::OnProduce(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const auto start = defence_units::ReadProductionStart(b, p);
  if (!start) return;
  std::shared_ptr<OwnedGuard> guard = defence_units::OwnedGuardOf(start->record.sid);
  guard->uid = start->record.uid;
  auto event = produce_.Start(start->record);
  RefreshFactoryEffect();
  p.Crystal(start->crystal);
  Messenger::Broadcast(EGameEvent::E_Guard_BUILD_RSP, event, guard);
}

void GuardManager::OnAdd(ByteBuffer& b) {
  const int n = b.readByte_();
  std::vector<std::pair<std::int16_t, std::int32_t>> pairs;
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = b.readShort();
    pairs.emplace_back(sid, b.readInt());
  }
  Guards added;
  for (const auto& [sid, uid] : pairs) {
    auto guard = defence_units::OwnedGuardOf(sid);
    guard->uid = uid;
    guard->isNew = true;
    added.push_back(std::move(guard));
  }
  list_.insert(list_.end(), added.begin(), added.end());
  for (const auto& guard : added) Messenger::Broadcast(EGameEvent::E_Guard_ADD, guard);
}

void GuardManager::OnSell(ByteBuffer& b) {
  const auto sale = defence_units::ReadSale(b, HeldPlayer());
  if (!sale) return;
  RemoveGuard(sale->stationUid, sale->uid);
  Messenger::Broadcast(EGameEvent::E_Guard_Sell_RSP, sale->stationUid, sale->uid);
}

void GuardManager::OnUpgrade(ByteBuffer& b) {
  const auto start = defence_units::ReadUpgradeStart(b, HeldPlayer());
  if (!start) return;
  auto event = upgrade_.Start(start->record);
  RefreshFactoryEffect();
  Messenger::Broadcast(EGameEvent::E_Guard_Upgrade_RSP, event, start->stationUid);
}

void GuardManager::OnUpgraded(ByteBuffer& b) {
  const std::int32_t stationUid = b.readInt();
  std::shared_ptr<OwnedGuard> guard = defence_units::ReadGuards(b, 1).front();
  ReplaceGuard(guard, stationUid);
  Messenger::Broadcast(EGameEvent::E_Guard_Upg_Done_RSP, guard);
}

void GuardManager::OnBuildDone(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    produce_.ReadList(b);
    WarnServerText(text);
  }
  Messenger::Broadcast(EGameEvent::E_Guard_Bld_Done_RSP);
}

void GuardManager::OnProduceFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    p.Coin(b.readInt());
  } else {
    const std::string text = b.readUTF();
    produce_.ReadList(b);
    WarnServerText(text);
  }
  Messenger::Broadcast(EGameEvent::E_Guard_Bld_Finish_RSP, ok);
}

void GuardManager::OnProduceCancel(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    p.Crystal(b.readInt());
  } else {
    // The refusal carries no list: what the cancel dropped comes back.
    if (cancelProduce_ && !produce_.Get(cancelProduce_->guardUid)) produce_.Restore(cancelProduce_);
    if (cancelGuard_) list_.push_back(cancelGuard_);
  }
  cancelProduce_.reset();
  cancelGuard_.reset();
  Messenger::Broadcast(EGameEvent::E_Guard_Bld_Cancel_RSP, ok);
}

void GuardManager::OnUpgradeDone(ByteBuffer& b) {
  if (b.readBool()) {
    b.readInt();
    return;
  }
  upgrade_.ReadList(b);
}

void GuardManager::OnUpgradeFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (b.readBool()) {
    b.readInt();
    p.Coin(b.readInt());
    return;
  }
  const std::string text = b.readUTF();
  const std::int32_t coin = b.readInt();
  upgrade_.ReadList(b);
  p.Coin(coin);
  WarnServerText(text);
}

void GuardManager::OnUpgradeCancel(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    const std::int32_t stationUid = b.readInt();
    Messenger::Broadcast(EGameEvent::E_Guard_Upgrade_Cancel_RSP, true, stationUid);
  }
  p.Crystal(b.readInt());
  // The refusal carries no list: the job the caller dropped comes back.
  if (!ok && cancelUpgrade_ && !upgrade_.Get(cancelUpgrade_->guardUid)) upgrade_.Restore(cancelUpgrade_);
  cancelUpgrade_.reset();
}

void GuardManager::OnAddPush(ByteBuffer& b) { BytesReadGuardLis(b, true, true); }

bool InstallGuardManager() {
  return GeneralManager::SetFactory("GuardManager", [] { return std::make_unique<GuardManager>(); });
}

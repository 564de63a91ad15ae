/*
 * Keeps the player's guards that belong to no station, along with the produce and upgrade queues,
 * and applies the server's replies to them. A cancel request sets aside what it drops before it is
 * sent, and the matching reply either discards that or puts it back. Handlers read fields strictly
 * in wire order, and which fields follow depends on the leading success flag. Several outcomes are
 * then broadcast for the screens.
 */
#include "base/guards/GuardManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceUnits.h"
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

// Gives null both when no such manager is registered and when the one found is of another type, so
// callers must check.
GuardManager* GuardManager::Find() { return dynamic_cast<GuardManager*>(GeneralManager::FindManager("GuardManager")); }

// Holds the same twelve ids as the table in RegistNetHandler; a reply added to one belongs in the
// other too. The list is built on the first call and the reference stays valid.
const std::vector<std::int16_t>& GuardManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {GUARD_PRODUCE_RSP,        GUARD_ADD,
                                                GUARD_SELL_RSP,           GUARD_UPGRADE_RSP,
                                                GUARD_UPGRADE_DONE,       GUARD_BLD_DONE_RSP,
                                                GUARD_PRODUCE_FINISH_RSP, GUARD_PRODUCE_CANCEL_RSP,
                                                GUARD_UPGRADE_FINISH_TIMEOVER, GUARD_UPGRADE_FINISH_RSP,
                                                GUARD_UPGRADE_CANCEL_RSP, ADD_GUARD};
  return ids;
}

// The set-aside entries are reset with the lists, otherwise a refusal arriving afterwards could
// put a guard or job from before the reset back in.
void GuardManager::UnInitialize() {
  units_.clear();
  produce_.Clear();
  upgrade_.Clear();
  droppedProduce_.reset();
  droppedUpgrade_.reset();
  cancelProduce_.reset();
  cancelGuard_.reset();
  cancelUpgrade_.reset();
}

// Names do not pair up one to one: GUARD_UPGRADE_DONE goes to OnUpgraded, while OnUpgradeDone
// serves GUARD_UPGRADE_FINISH_TIMEOVER.
void GuardManager::RegistNetHandler() {
  const std::pair<std::int16_t, Handler<GuardManager>> entries[] = {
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
  registerHandlers<GuardManager>(this, entries);
}

// ---- queries ----

std::vector<std::shared_ptr<GuardSatellite>> GuardManager::GetGuads() {
  // Sorts the stored vectors themselves, not a copy, so a call changes the order of units_ and of
  // each station's guards. The result lists unstationed guards first, then station by station, and
  // shares the guard objects with the owners.
  defence_units::SortForDisplay(units_);
  std::vector<std::shared_ptr<GuardSatellite>> all;
  for (const auto& guard : units_) {
    // Rewritten on every call, so 0 marks a guard outside the stations and any other owner is
    // named by its station's uid.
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
  // Counts units_ alone: with 5 guards here and 3 on stations, 5 is compared with the limits.
  return defence_units::LimitReached(units_.size(), "GuardMaxCountLimit", "GuardMaxCountLimit2");
}

// ---- requests ----

void GuardManager::SendCancelBuild(std::int32_t uid) {
  // Cleared first, so that a uid not found here cannot leave an earlier cancel's guard to be
  // restored by this reply.
  cancelGuard_.reset();
  auto it = std::find_if(units_.begin(), units_.end(), [uid](const auto& g) { return g && g->uid == uid; });
  if (it != units_.end()) {
    cancelGuard_ = *it;
    units_.erase(it);
  }
  // The dropped job is taken only if it is this guard's: with a job for guard 7 dropped,
  // cancelling guard 9 sets none aside.
  cancelProduce_ = droppedProduce_ && droppedProduce_->guardUid == uid ? droppedProduce_ : nullptr;
  SendUid(BUILD_ALL_REQ, 42, true, uid);
}

void GuardManager::SendCancelUpgrade(std::int32_t uid) {
  cancelUpgrade_ = droppedUpgrade_ && droppedUpgrade_->guardUid == uid ? droppedUpgrade_ : nullptr;
  SendUid(BUILD_ALL_REQ, 45, true, uid);
}

// ---- replies ----

void GuardManager::OnAdd(ByteBuffer& b) {
  const int n = b.readByte_();
  // The whole message is read before any guard is built, keeping the decoding apart from the
  // changes to the list.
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
  units_.insert(units_.end(), added.begin(), added.end());
  // Announced only after all of them are in units_, so a listener to the first sees the full
  // batch. The insert copied the pointers, so added still holds them.
  for (const auto& guard : added) Messenger::Broadcast(EGameEvent::E_Guard_ADD, guard);
}

void GuardManager::OnProduceFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    p.Coin(b.readInt());
  } else {
    readRefusal(b, produce_, false);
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
    // The guard returns at the end, not at its old place; GetGuads sorts the list again for
    // display.
    if (cancelGuard_) units_.push_back(cancelGuard_);
  }
  cancelProduce_.reset();
  cancelGuard_.reset();
  Messenger::Broadcast(EGameEvent::E_Guard_Bld_Cancel_RSP, ok);
}

void GuardManager::OnUpgradeDone(ByteBuffer& b) {
  if (b.readBool()) {
    // Success carries one integer that is not used here; only a failure is followed by the job
    // list.
    b.readInt();
    return;
  }
  upgrade_.ReadList(b);
}

void GuardManager::OnUpgradeFinish(ByteBuffer& b) {
  Player& p = HeldPlayer();
  if (b.readBool()) {
    // This integer is read and discarded so that the next read lands on the coin amount.
    b.readInt();
    p.Coin(b.readInt());
    return;
  }
  readRefusal(b, upgrade_, true);
}

void GuardManager::OnUpgradeCancel(ByteBuffer& b) {
  Player& p = HeldPlayer();
  const bool ok = b.readBool();
  if (ok) {
    // The station uid is present only on success, whereas the crystal amount follows in both
    // cases. A refusal therefore goes straight from the flag to the crystal.
    const std::int32_t stationUid = b.readInt();
    Messenger::Broadcast(EGameEvent::E_Guard_Upgrade_Cancel_RSP, true, stationUid);
  }
  p.Crystal(b.readInt());
  // The refusal carries no list: the job the caller dropped comes back.
  if (!ok && cancelUpgrade_ && !upgrade_.Get(cancelUpgrade_->guardUid)) upgrade_.Restore(cancelUpgrade_);
  cancelUpgrade_.reset();
}

// Registers only how to build the manager; none is created here, and each run of the factory hands
// over a new one with its ownership.
bool InstallGuardManager() {
  return GeneralManager::SetFactory("GuardManager", [] { return std::make_unique<GuardManager>(); });
}

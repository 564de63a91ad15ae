/*
 * Sends the refinery requests and applies the server's replies to the player's stations. A
 * successful reply is read into a pending record, installed in its station and then broadcast,
 * with balances and workers updated on the way where the reply calls for it. A refused one brings
 * a whole station list, which replaces the player's. Handlers read first and change state
 * afterwards, so a body that fails to read leaves the old state standing.
 */
#include "base/refinery/RefineManager.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/RefineryRecords.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;

namespace {

void sendStationType(std::int16_t mainId, std::uint8_t subId, std::int32_t uid, std::int8_t type) {
  SendGameRequest(mainId, subId, true, [uid, type](ByteBuffer& b) {
    b.writeInt(uid);
    b.writeByte(type);
  });
}

Player& player() {
  if (!Player::player) throw Corvane::Net::BufferFormatError("refinery reply before the first snapshot");
  return *Player::player;
}

// A refinery record of a reply, read whole: the station it names, the copy of
// its row and the timers it started (stopped unless installed).
struct ReadRefine {
  std::shared_ptr<ColonizeStation> station;
  PendingRefine pending;
};

// The record is read even when the station is unknown. The station then stays null, and callers
// must test for it, directly or through install.
ReadRefine readRefine(ByteBuffer& b, std::int32_t uid) {
  ReadRefine r;
  r.station = player().getColonizeStationByUID(uid);
  r.pending = ReadRefineEntry(b, uid);
  if (!r.station) {
    plat::log::warning(fmt::format("refinery reply for station {}, which the player does not hold", uid));
  }
  return r;
}

// Puts the read refinery into its station; false (nothing changed) when the
// station or the row was unknown.
bool install(ReadRefine& r) {
  if (!r.station || !r.pending.refine) return false;
  r.station->replaceBuilding(r.pending.refine);
  // Commit comes only after the row is in its station; a pending record that is never committed
  // has its timers stopped.
  r.pending.commit();
  return true;
}

void freeWorker(std::int32_t uid, std::int8_t type) {
  if (RefineManager::releaseWorker) RefineManager::releaseWorker(uid, type);
}

}  // namespace

const std::vector<std::int16_t>& RefineManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {REFINE_BLD_ERRO, REFINE_BLD_UP_RSP, REFINE_BLD_CANCEL_RSP,
                                                REFINE_BLD_UPOVER_RSP, REFINE_BLD_FINISH_RSP};
  return ids;
}

void RefineManager::RegistNetHandler() {
  struct Entry {
    std::int16_t id;
    void (*handler)(ByteBuffer&);
  };
  const Entry entries[] = {{REFINE_BLD_ERRO, OnRefineError},       {REFINE_BLD_UP_RSP, OnUpgrade},
                           {REFINE_BLD_CANCEL_RSP, OnCancel},      {REFINE_BLD_UPOVER_RSP, OnUpgradeOver},
                           {REFINE_BLD_FINISH_RSP, OnFinish}};
  for (const Entry& e : entries) {
    // The capture copies the function pointer, because e refers to a local array that is gone when
    // a reply arrives.
    GeneralManager::RegistProtocal(e.id, [handler = e.handler](std::int16_t, ByteBuffer& b) { handler(b); });
  }
}

void RefineManager::SendColonizeUpgrade(std::int32_t stationUid, std::int8_t type) {
  sendStationType(3012, 10, stationUid, type);
}

// The local timer is stopped and dropped without waiting for the answer; if the server refuses,
// OnCancel takes the station list from the reply. The request goes out even when the refinery is
// not found locally.
void RefineManager::SendColonizeCancelUpgrade(std::int32_t stationUid, std::int8_t type) {
  if (Player::player) {
    if (auto station = Player::player->getColonizeStationByUID(stationUid)) {
      if (auto refine = station->GetRefineByType(type)) {
        StopTimer(refine->upgradeEvent);
        refine->upgradeEvent.reset();
      }
    }
  }
  sendStationType(3009, 25, stationUid, type);
}

void RefineManager::SendRefineFinishNow(std::int32_t stationUid, std::int8_t type) {
  sendStationType(3009, 26, stationUid, type);
}

void RefineManager::SendCollect(std::int32_t stationUid, RefineBuilding& refine) {
  sendStationType(3010, 12, stationUid, refine.type);
  // The request carries no amount, only station and type, so clearing the stock afterwards does
  // not affect what is sent.
  refine.ResCount(0);
  Messenger::Broadcast(EGameEvent::E_RefineBuilding_ResCount);
}

void RefineManager::ReplaceStationList(ByteBuffer& b) {
  Player& p = player();
  // The old timers are gathered first, since they can no longer be reached through the player once
  // the list is swapped. They are stopped last, so a failed read leaves the old refineries
  // running.
  const HeldRefineTimers held = HeldRefineTimersOf(p.ColonizeStationList());
  auto list = p.bytesReadColonizeStationList(b, false);
  p.ColonizeStationList(list);
  StopReplacedRefineTimers(held);
}

// Also reads the refusal body of OnUpgrade, which has the same layout after its flag: text, then
// station list. The warning appears once the new list is in place.
void RefineManager::OnRefineError(ByteBuffer& b) {
  const std::string text = b.readUTF();
  ReplaceStationList(b);
  PopServerWarning(text);
}

void RefineManager::OnUpgrade(ByteBuffer& b) {
  if (!b.readBool()) {
    OnRefineError(b);
    return;
  }
  const std::int32_t uid = b.readInt();
  const std::int32_t metal = b.readInt();
  const std::int32_t crystal = b.readInt();
  ReadRefine r = readRefine(b, uid);
  // An unknown station or row ends the reply here, with the balances unchanged and no broadcast.
  if (!install(r)) return;
  Player& p = player();
  p.Metal(metal);
  p.Crystal(crystal);
  Messenger::Broadcast(EGameEvent::E_REFINE_BLD_START, r.pending.refine);
}

void RefineManager::OnCancel(ByteBuffer& b) {
  const bool ok = b.readBool();
  // Both outcomes carry the balances, so they are read before the flag is tested. On refusal the
  // station list follows them and is read before they are applied.
  const std::int32_t metal = b.readInt();
  const std::int32_t crystal = b.readInt();
  if (!ok) {
    ReplaceStationList(b);
    Player& p = player();
    p.Metal(metal);
    p.Crystal(crystal);
    return;
  }
  const std::int32_t uid = b.readInt();
  ReadRefine r = readRefine(b, uid);
  // Tests by hand what install would test, because the balances and the worker are changed before
  // install runs and it must not fail after that.
  if (!r.station || !r.pending.refine) return;
  Player& p = player();
  p.Metal(metal);
  p.Crystal(crystal);
  // The worker is freed while the station still holds the old refinery; the other handlers free it
  // after installing.
  freeWorker(uid, r.pending.refine->type);
  install(r);
  Messenger::Broadcast(EGameEvent::E_REFINE_BLD_CANCEL_RSP, r.pending.refine);
}

void RefineManager::OnUpgradeOver(ByteBuffer& b) {
  if (!b.readBool()) {
    ReplaceStationList(b);
    return;
  }
  const std::int32_t uid = b.readInt();
  ReadRefine r = readRefine(b, uid);
  if (!install(r)) return;
  freeWorker(uid, r.pending.refine->type);
  Messenger::Broadcast(EGameEvent::E_REFINE_BLD_OVER, r.pending.refine);
}

void RefineManager::OnFinish(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    // Text and coin precede the list in the body, so they must be read before this call. The
    // balance is set only after the list has been read.
    ReplaceStationList(b);
    player().Coin(coin);
    PopServerWarning(text);
    return;
  }
  const std::int32_t uid = b.readInt();
  const std::int32_t coin = b.readInt();
  ReadRefine r = readRefine(b, uid);
  if (!install(r)) return;
  player().Coin(coin);
  freeWorker(uid, r.pending.refine->type);
  // The same event as in OnUpgradeOver, so listeners treat a bought finish like one that ran its
  // time.
  Messenger::Broadcast(EGameEvent::E_REFINE_BLD_OVER, r.pending.refine);
}

bool InstallRefineManager() {
  return GeneralManager::SetFactory("RefineManager", [] { return std::make_unique<RefineManager>(); });
}

CORVANE_HOOK_SLOT("RefineManager", releaseWorker, RefineManager::releaseWorker);

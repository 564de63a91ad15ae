#pragma once
// The guard satellite service: the player's idle guard satellites, which the
// defence editor lists and the layout replies replace, the running production and
// upgrade jobs, every guard request and the replies and pushes that answer them.
// Placed guards live in their colonize station's guard list. Each reply is read
// whole before anything changes; a row id naming no guard fails the message.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/turrets/DefenceService.h"
#include "net/ByteBuffer.h"

class GuardManager : public DefenceService<GuardKind> {
 public:
  using Guards = std::vector<std::shared_ptr<OwnedGuard>>;

  static constexpr std::int16_t GUARD_PRODUCE_RSP = 1258, GUARD_ADD = 1259, GUARD_SELL_RSP = 1260,
                                GUARD_UPGRADE_RSP = 1261, GUARD_UPGRADE_DONE = 1262, GUARD_BLD_DONE_RSP = 1264,
                                GUARD_PRODUCE_FINISH_RSP = 1265, GUARD_PRODUCE_CANCEL_RSP = 1266,
                                GUARD_UPGRADE_FINISH_TIMEOVER = 1267, GUARD_UPGRADE_FINISH_RSP = 1268,
                                GUARD_UPGRADE_CANCEL_RSP = 1269, ADD_GUARD = 1318;
  static constexpr std::int16_t GUARD_REQ = GuardKind::REQ;

  // Back at login: no guard satellites, no jobs.
  void UnInitialize() override;
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();

  // The player's idle guard satellites (the defence editor sorts it in place).
  Guards& GuardList() { return units_; }
  UnitJobs<GuardProduceEvent>::Map& GuardProduceEvents() { return produce_.Events(); }
  UnitJobs<GuardUpgradeEvent>::Map& GuardUpgradeEvents() { return upgrade_.Events(); }
  std::shared_ptr<GuardProduceEvent> GetGuardProduceEvent(std::int32_t uid) const { return produce_.Get(uid); }
  std::shared_ptr<GuardUpgradeEvent> GetGuardtUpgradeEvent(std::int32_t uid) const { return upgrade_.Get(uid); }

  // Every owned guard in display order: GuardList, then each station's guards in the
  // player's station order, each sorted in place stably on (sortId, uid); colonizeUid
  // set to 0 or the station's uid.
  std::vector<std::shared_ptr<GuardSatellite>> GetGuads();
  // The idle count has reached the turret factory's turretMaxCount: warns
  // "GuardMaxCountLimit2" (factory at its top level) or "GuardMaxCountLimit".
  bool GuardFull() const;

  // Requests (3041 and 3009 under their sub ids).
  void SendProduceGuard(std::int16_t sid) { sendProduce(sid); }
  void SendUpgradeGuard(std::int32_t uid) { sendUidReq(3, true, uid); }
  void SendOneBtnUpgradeGuard(std::int32_t uid) { sendUidReq(4, false, uid); }
  // Drops an idle guard of the uid, then sends 3009/42; a refusal gives back the
  // guard and the production job the caller dropped.
  void SendCancelBuild(std::int32_t uid);
  // Drops the upgrade job, then sends 3009/44.
  void SendFinishUpgrade(std::int32_t uid) { sendFinishUpgrade(uid); }
  // 3009/45; the caller drops the job, which a refusal gives back.
  void SendCancelUpgrade(std::int32_t uid);
  // Drops the production job, then sends 3009/47.
  void SendFinishBuild(std::int32_t uid) { sendFinishBuild(uid); }

  // Bookkeeping the screens and the worker pool call.
  void AddGuardProduceEvent(const std::shared_ptr<GuardProduceEvent>& event) { addProduceEvent(event); }
  void AddGuardUpgradeEvent(const std::shared_ptr<GuardUpgradeEvent>& event) { addUpgradeEvent(event); }
  // Stops the job and frees its worker; production always broadcasts E_Guard_Bld_Done (uid).
  void RemoveGuardProduceEvent(std::int32_t uid) { removeProduceEvent(uid); }
  void RemoveGuardUpgradeEvent(std::int32_t uid) { removeUpgradeEvent(uid); }
  void bytesReadGuardProduceEvents(Corvane::Net::ByteBuffer& b) { produce_.ReadList(b); }
  void BytesReadGuardUpgradeEvents(Corvane::Net::ByteBuffer& b) { upgrade_.ReadList(b); }
  // A guard list (int16 count, then int16 row id and guard record each), read whole;
  // replaces GuardList unless add, marks each new when isNew. Returns the guards read.
  Guards BytesReadGuardLis(Corvane::Net::ByteBuffer& b, bool add, bool isNew) { return readUnits(b, add, isNew); }
  void AddGuard(const std::shared_ptr<OwnedGuard>& guard) { addUnit(guard); }
  // Removes the first idle guard of the uid; false when none has it.
  bool RemoveIdleGuard(std::int32_t uid) { return removeIdle(uid); }
  // Station uid 0: the idle guard; otherwise that station's (logged when the player
  // lacks the station).
  void RemoveGuard(std::int32_t stationUid, std::int32_t uid) { removeUnit(stationUid, uid); }
  void ReplaceGuard(const std::shared_ptr<OwnedGuard>& guard, std::int32_t stationUid) { replaceUnit(guard, stationUid); }
  void Colonial_AddGuard(const std::shared_ptr<OwnedGuard>& guard, std::int32_t stationUid) {
    colonialAdd(guard, stationUid);
  }

  // The reply handlers, public for tests.
  void OnProduce(Corvane::Net::ByteBuffer& b) { onProduce(b); }
  void OnAdd(Corvane::Net::ByteBuffer& b);
  void OnProduceFinish(Corvane::Net::ByteBuffer& b);
  void OnProduceCancel(Corvane::Net::ByteBuffer& b);
  void OnUpgradeDone(Corvane::Net::ByteBuffer& b);
  void OnUpgradeFinish(Corvane::Net::ByteBuffer& b);
  void OnUpgradeCancel(Corvane::Net::ByteBuffer& b);

  // The registered manager, or none.
  static GuardManager* Find();

 private:
  // What a cancel in flight must give back when refused.
  std::shared_ptr<GuardProduceEvent> cancelProduce_;
  std::shared_ptr<OwnedGuard> cancelGuard_;
  std::shared_ptr<GuardUpgradeEvent> cancelUpgrade_;
};

// Registers the manager's factory; false when the registry was already filled.
bool InstallGuardManager();

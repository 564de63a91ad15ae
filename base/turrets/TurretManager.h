#pragma once
// The turret service: the player's idle turrets, the running production and upgrade
// jobs, every turret request and the replies and pushes that answer them. Installed
// turrets live in their colonize station's slot map. Each reply is read whole before
// anything changes; a row id naming no turret fails the message (the pump logs it).
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/turrets/DefenceService.h"
#include "net/ByteBuffer.h"

class AmmunitionBuilding;
class ColonizeStation;

class TurretManager : public DefenceService<TurretDefenceKind> {
 public:
  using Forts = std::vector<std::shared_ptr<Fort>>;

  static constexpr std::int16_t TURRET_BUILD_RSP = 1033, TURRET_SELL_RSP = 1034, TURRET_UPGRADE_RSP = 1035,
                                TURRET_UNINSTALL_RSP = 1036, TURRET_INSTALL_RSP = 1037, TURRET_BLD_DONE_RSP = 1039,
                                TURRET_BUILD_FINISH_RSP = 1040, TURRET_BUILD_CANCEL_RSP = 1041, TURRET_ADD = 1042,
                                TURRET_UPG_DONE_RSP = 1043, TURRET_UPGRADE_FINISH_RSP = 1044,
                                TURRET_UPGRADE_CANCEL_RSP = 1045, TURRET_UPG = 1046, ADD_TURRET = 1317;
  static constexpr std::int16_t TURRET_REQ = TurretDefenceKind::REQ, COLONIZE_ALL_REQ = 3012;

  // Back at login: no jobs.
  void UnInitialize() override;
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();
  // The registered manager, or none.
  static TurretManager* Find();

  // The idle turrets in arrival order.
  Forts& FortList() { return units_; }
  UnitJobs<TurretProduceEvent>::Map& TurretProduceEvents() { return produce_.Events(); }
  UnitJobs<TurretUpgradeEvent>::Map& TurretUpgradeEvents() { return upgrade_.Events(); }
  UnitJobs<TurretUpgradeEvent>::Map& GetTurretUpgradeEvents() { return upgrade_.Events(); }
  std::shared_ptr<TurretProduceEvent> GetTurretProduceEvent(std::int32_t uid) const { return produce_.Get(uid); }
  std::shared_ptr<TurretUpgradeEvent> GetTurretUpgradeEvent(std::int32_t uid) const { return upgrade_.Get(uid); }

  // The player's turret factory level, or none.
  static std::shared_ptr<const AmmunitionBuilding> turretFactory();
  // Every owned turret in display order: the idle ones (colonizeUid 0), then each
  // station's in the player's station order (colonizeUid its uid), each part sorted
  // stably on (sortId, uid). The objects are the held ones.
  Forts GetForts();
  // The turrets installed in the station of that uid, in slot-map order; on the
  // strategic map the station is looked up in the map's list.
  Forts GetForts_Equipped(std::int32_t stationUid) const;
  // The idle count has reached the factory's turretMaxCount: warns
  // "turretMaxCountLimit2" (factory at its top level) or "turretMaxCountLimit".
  bool Full() const;

  // Requests (3011 and 3009 under their sub ids; 3012/1 and 3012/2).
  void SendProduceTurret(std::int16_t sid) { sendProduce(sid); }
  void SendUpgradeTurret(std::int32_t uid) { sendUidReq(3, true, uid); }
  void SendOneBtnUpgradeTurret(std::int32_t uid) { sendUidReq(4, false, uid); }
  // Drops the production job, then sends 3009/14.
  void SendFinishBuild(std::int32_t uid) { sendFinishBuild(uid); }
  // Drops an idle turret of the uid, then sends 3009/16.
  void SendCancelBuild(std::int32_t uid);
  // Drops the upgrade job, then sends 3009/17.
  void SendFinishUpgrade(std::int32_t uid) { sendFinishUpgrade(uid); }
  // 3009/19; the caller drops the job, which a refusal gives back.
  void SendCancelUpgrade(std::int32_t uid);
  void sendInstallTurret(std::int32_t stationUid, std::int32_t uid, std::int8_t slot);
  void sendRemoveTurret(std::int32_t uid, std::int8_t slot);

  // Sends an install of the turret into the shown station's slot: false, silent, for a
  // locked or taken slot; false with "not_enough_energy" ("_2" with the colonize-ship
  // factory at its top level) when the station's energy does not admit it.
  bool InstallTurret(std::int8_t slot, const std::shared_ptr<Fort>& fort);
  // Moves the shown station's turret of the slot back to the idle list and sends the
  // uninstall, unless the idle list is full ("turretMaxCountLimit2").
  void UnInstallTurret(std::int8_t slot);

  // Bookkeeping the screens and the worker pool call.
  void AddTurretProduceEvent(const std::shared_ptr<TurretProduceEvent>& event) { addProduceEvent(event); }
  void AddTurretUpgradeEvent(const std::shared_ptr<TurretUpgradeEvent>& event) { addUpgradeEvent(event); }
  // Stops the job and frees its worker; production always broadcasts E_Turret_BuildDone (uid).
  void RemoveTurretProduceEvent(std::int32_t uid) { removeProduceEvent(uid); }
  void RemoveTurretUpgradeEvent(std::int32_t uid) { removeUpgradeEvent(uid); }
  void bytesReadTurretProduceEvents(Corvane::Net::ByteBuffer& b) { produce_.ReadList(b); }
  void bytesReadTurretUpgradeEvents(Corvane::Net::ByteBuffer& b) { upgrade_.ReadList(b); }
  // A turret list (int16 count, then int16 row id and turret record each), read whole;
  // replaces FortList unless add, marks each new when isNew. Returns the turrets read.
  Forts bytesReadFortList(Corvane::Net::ByteBuffer& b, bool add, bool isNew) { return readUnits(b, add, isNew); }
  void addTurret(const std::shared_ptr<Fort>& fort) { addUnit(fort); }
  // Removes the first idle turret of the uid; false when none has it.
  bool RemoveIdleTurret(std::int32_t uid) { return removeIdle(uid); }
  // Station uid 0: the idle turret; otherwise that station's (E_OnDestroy_Colonize_Turret).
  void RemoveTurret(std::int32_t stationUid, std::int32_t uid) { removeUnit(stationUid, uid); }
  void ReplaceTurret(const std::shared_ptr<Fort>& fort, std::int32_t stationUid) { replaceUnit(fort, stationUid); }
  void Colonial_AddTurret(const std::shared_ptr<Fort>& fort, std::int32_t stationUid) { colonialAdd(fort, stationUid); }

  // The reply handlers, public for tests.
  void OnBuild(Corvane::Net::ByteBuffer& b) { onProduce(b); }
  void OnUninstall(Corvane::Net::ByteBuffer& b);
  void OnInstall(Corvane::Net::ByteBuffer& b);
  void OnBuildFinish(Corvane::Net::ByteBuffer& b);
  void OnBuildCancel(Corvane::Net::ByteBuffer& b);
  void OnAdd(Corvane::Net::ByteBuffer& b);
  void OnUpgradeDone(Corvane::Net::ByteBuffer& b);
  void OnUpgradeFinish(Corvane::Net::ByteBuffer& b);
  void OnUpgradeCancel(Corvane::Net::ByteBuffer& b);

 private:
  // The station the install last sent named: its reply applies there.
  std::weak_ptr<ColonizeStation> pendingInstall_;
  std::int32_t pendingInstallUid_ = 0;
};

// Registers the manager's factory; false when the registry was already filled.
bool InstallTurretManager();

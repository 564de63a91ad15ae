#pragma once
// The worker pool: one to four workers, each timed station job holding one
// from the read or reply that starts it to the reply that ends it. Jobs are
// kept in insertion order under a key of their kind and identifiers
// ("BUILD_BUILDING_52_0_0"), each with the jump link of the page that shows it.
// The state is process-wide (one pool); the registered manager instance binds
// the worker refresh 1307. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/IManager.h"
#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"

enum class SCVEventType : std::int32_t {
  FREE = 0,
  BUILD_BUILDING = 1,
  COLONIZESHIP_UP = 2,
  REFINEBUILDING_UP = 3,
  REFINESHIP_UP = 4,
  TECH_RESEARCH = 5,
  TURRET_BUILD = 6,
  TURRET_UP = 7,
  GUARD_BUILD = 8,
  GUARD_UP = 9,
  END = 10,
};

// The kind's name as it stands in keys ("BUILD_BUILDING"); empty for a value outside the kinds.
std::string SCVEventTypeName(SCVEventType type);

// One running job.
class ScvData {
 public:
  ScvData(SCVEventType type, std::shared_ptr<TimeEvent> event, const std::string& panelName, std::int32_t parm1,
          std::int32_t parm2, std::int32_t parm3);

  SCVEventType m_type;
  std::shared_ptr<TimeEvent> m_event;
  std::int32_t m_parm1, m_parm2, m_parm3;
  // "{panel}:{parm1}:{parm2}:{parm3}".
  std::string m_jumpLink;

  void ReplaceEvent(std::shared_ptr<TimeEvent> event) { m_event = std::move(event); }
};

class SCVManager final : public IManager {
 public:
  static constexpr std::int32_t SCV_MAX = 4;
  static constexpr std::int16_t REFRESH_SCV_EVENT = 1307;
  using JobMap = plat::OrderedMap<std::string, std::shared_ptr<ScvData>>;

  // What the pool asks of neighbours that have not landed; an empty entry does
  // nothing (a finish-now through it answers false).
  struct Hooks {
    // Finish-now requests of the turret and guard services (each drops its local timer first).
    std::function<void(std::int32_t uid)> turretFinishBuild, turretFinishUpgrade;
    std::function<void(std::int32_t uid)> guardFinishBuild, guardFinishUpgrade;
    // The colonize service's finish of a station upgrade (3009/20).
    std::function<void(std::int32_t stationUid)> colonizeFinishUpgrade;
    // Localised name of the turret or guard satellite of a running job, or none found (empty).
    std::function<std::string(SCVEventType type, std::int32_t uid)> unitName;
  };
  static inline Hooks hooks;

  void Initialize() override {}
  // Clears the running jobs; the counts stay.
  void UnInitialize() override;
  void RegistNetHandler() override;

  // Counts. Setting the total clamps it to 1..4, the free count to 0..total;
  // every set broadcasts E_SCVChange (free, total).
  static std::int32_t TotalCount() { return total_; }
  static void TotalCount(std::int32_t total);
  static std::int32_t AvaliableCount() { return free_; }
  static void AvaliableCount(std::int32_t free);
  static bool IsGetAllScv() { return total_ > 3; }
  static bool IsSCVWorking() { return free_ < total_; }
  static bool haveSCV() { return free_ > 0; }
  static std::int32_t GetNextScvIndex() { return total_ + 1 > SCV_MAX ? SCV_MAX : total_ + 1; }

  // When set, one worker does not count towards the price step.
  static inline bool m_isAlreadyBuyScv = false;
  // The next worker's coin price: all four owned warns "scv_full" and gives 0.
  static std::int32_t GetSCVCost(bool isInStore);
  static bool CanBuySCVWithCoin();

  static const JobMap& workingSCVs() { return jobs_; }
  // "{kind}_{parm1}_{parm2}_{parm3}".
  static std::string GetEventKey(SCVEventType type, std::int32_t parm1, std::int32_t parm2, std::int32_t parm3);

  // Occupy and release, by kind. A new key takes one free worker (never below
  // 0); the same key again replaces the job and takes none. A release of a
  // key not running does nothing.
  static void UseBuilding(std::shared_ptr<TimeEvent> event, std::int32_t buildingType);
  static void BackBuilding(std::int32_t buildingType);
  static void UseColonizeShipUp(std::shared_ptr<TimeEvent> event, std::int32_t stationUid);
  static void BackColonizeShipUp(std::int32_t stationUid);
  static void UseRefineBuildingUp(std::shared_ptr<TimeEvent> event, std::int32_t stationUid, std::int32_t buildingType);
  static void BackRefineBuildingUp(std::int32_t stationUid, std::int32_t buildingType);
  static void UseRefineShipUp(std::shared_ptr<TimeEvent> event, std::int32_t shipUid, std::int32_t stationUid,
                              std::int32_t buildingType);
  static void BackRefineShipUp(std::int32_t shipUid, std::int32_t stationUid, std::int32_t buildingType);
  static void UseTechUp(std::shared_ptr<TimeEvent> event, std::int32_t techSid);
  static void BackTechUp(std::int32_t techSid);
  static void UseTurretBuild(std::shared_ptr<TimeEvent> event, std::int32_t uid);
  static void BackTurretBuild(std::int32_t uid);
  static void UseGuardBuild(std::shared_ptr<TimeEvent> event, std::int32_t uid);
  static void BackGuardBuild(std::int32_t uid);
  static void UseTurretUp(std::shared_ptr<TimeEvent> event, std::int32_t uid);
  static void BackTurretUp(std::int32_t uid);
  static void UseGuardUp(std::shared_ptr<TimeEvent> event, std::int32_t uid);
  static void BackGuardUp(std::int32_t uid);

  // The job whose timer ends first; the earlier of equals. None when idle.
  static std::shared_ptr<ScvData> GetQuickestSCV();
  // Finishes the quickest job for coin when the player can pay its price.
  static bool FinishQuickestSCV();
  // Sends the finish-now request of the job's kind; false where nothing is
  // sent (research and refinery-ship upgrades have no such request).
  static bool FinishNow(const ScvData& job);

  // The slot's state text (push: the job's end notice).
  static std::string GetStateText(bool push, SCVEventType type, const ScvData* job);

  // The worker refresh 1307, read whole before the jobs and counts are rebuilt;
  // a short body changes nothing.
  static void RefreshScvEvent(Corvane::Net::ByteBuffer& buffer);

  static void ResetForTests();

 private:
  static void sendSCV(SCVEventType type, std::shared_ptr<TimeEvent> event, const std::string& panel,
                      std::int32_t parm1, std::int32_t parm2, std::int32_t parm3);
  static void backSCV(SCVEventType type, std::int32_t parm1, std::int32_t parm2, std::int32_t parm3);
  static void broadcast();

  static inline std::int32_t total_ = 1;
  static inline std::int32_t free_ = 1;
  static inline JobMap jobs_;
};

// Registers the manager's factory; call before GeneralManager::InitManager.
bool InstallSCVManager();

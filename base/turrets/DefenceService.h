#pragma once
// What the turret and guard services do alike, over the unit kind: the idle list, the
// production and upgrade jobs, their bookkeeping, the uid requests and the replies of
// the same shape (production start, sale, upgrade start and done, the build-done
// check, the add push). Each kind names its unit, events, request ids and station
// operations; DefenceKinds.h adds the calls the screens make over each service.
// Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/guards/OwnedUnits.h"
#include "base/turrets/DefenceNotices.h"
#include "base/turrets/UnitJobs.h"
#include "base/workers/SCVManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/IManager.h"
#include "net/ByteBuffer.h"

class ColonizeStation;

struct TurretDefenceKind {
  using Unit = Fort;
  using ProduceEvent = TurretProduceEvent;
  using UpgradeEvent = TurretUpgradeEvent;
  static constexpr std::int16_t REQ = 3011;
  static constexpr std::uint8_t FINISH_BUILD = 14, BUILD_OVER = 15, FINISH_UPGRADE = 17, UPGRADE_OVER = 18;
  static constexpr bool SELL_WATCHED = true;
  // Remembers the jobs it drops, for a refused cancel to give back.
  static constexpr bool KEEPS_DROPPED = false;
  static constexpr EGameEvent PRODUCE_REMOVED = EGameEvent::E_Turret_BuildDone, SOLD = EGameEvent::E_TURRET_SELL_RSP,
                              UPGRADE_STARTED = EGameEvent::E_TURRET_UPGRADE_RSP, UPGRADED = EGameEvent::E_TURRET_UPG,
                              BUILD_CHECKED = EGameEvent::E_TURRET_BLD_DONE_RSP;
  static std::shared_ptr<Unit> Make(std::int16_t sid);
  // The timers' own fields: the row produced and the unit's uid.
  static constexpr auto kProduceSid = &ProduceEvent::fortSid;
  static constexpr auto kProduceUid = &ProduceEvent::fortUid;
  static constexpr auto kUpgradeUid = &UpgradeEvent::fortUid;
  static void Produced(const std::shared_ptr<ProduceEvent>& event, const std::shared_ptr<Unit>& unit);
  // Back in the idle list.
  static void Idled(Unit& unit);
  static void RemoveFromStation(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid);
  static void ReplaceInStation(ColonizeStation& station, const std::shared_ptr<Unit>& unit);
  static constexpr auto UseProduceWorker = &SCVManager::UseTurretBuild, UseUpgradeWorker = &SCVManager::UseTurretUp;
  static constexpr auto BackProduceWorker = &SCVManager::BackTurretBuild, BackUpgradeWorker = &SCVManager::BackTurretUp;
};

struct GuardDefenceKind {
  using Unit = GuardSatellite;
  using ProduceEvent = GuardProduceEvent;
  using UpgradeEvent = GuardUpgradeEvent;
  static constexpr std::int16_t REQ = 3041;
  static constexpr std::uint8_t FINISH_BUILD = 47, BUILD_OVER = 46, FINISH_UPGRADE = 44, UPGRADE_OVER = 43;
  static constexpr bool SELL_WATCHED = false;
  static constexpr bool KEEPS_DROPPED = true;
  static constexpr EGameEvent PRODUCE_REMOVED = EGameEvent::E_Guard_Bld_Done, SOLD = EGameEvent::E_Guard_Sell_RSP,
                              UPGRADE_STARTED = EGameEvent::E_Guard_Upgrade_RSP,
                              UPGRADED = EGameEvent::E_Guard_Upg_Done_RSP, BUILD_CHECKED = EGameEvent::E_Guard_Bld_Done_RSP;
  static std::shared_ptr<Unit> Make(std::int16_t sid);
  static constexpr auto kProduceSid = &ProduceEvent::guardtSid;
  static constexpr auto kProduceUid = &ProduceEvent::guardUid;
  static constexpr auto kUpgradeUid = &UpgradeEvent::guardUid;
  static void Produced(const std::shared_ptr<ProduceEvent>& event, const std::shared_ptr<Unit>& unit);
  static void Idled(Unit&) {}
  static void RemoveFromStation(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid);
  static void ReplaceInStation(ColonizeStation& station, const std::shared_ptr<Unit>& unit);
  static constexpr auto UseProduceWorker = &SCVManager::UseGuardBuild, UseUpgradeWorker = &SCVManager::UseGuardUp;
  static constexpr auto BackProduceWorker = &SCVManager::BackGuardBuild, BackUpgradeWorker = &SCVManager::BackGuardUp;
};

template <class Kind>
class DefenceService : public IManager {
 public:
  using Unit = typename Kind::Unit;
  using Units = std::vector<std::shared_ptr<Unit>>;
  using ProduceEvent = typename Kind::ProduceEvent;
  using UpgradeEvent = typename Kind::UpgradeEvent;
  static constexpr std::int16_t BUILD_ALL_REQ = 3009;

  void Initialize() override {}

  // Requests whose body is the uid (the sale, under sub id 2) or the row id (production, 1).
  void SendSell(std::int32_t uid);

  // The replies both kinds read alike.
  void OnSell(Corvane::Net::ByteBuffer& b);
  void OnUpgrade(Corvane::Net::ByteBuffer& b);
  void OnUpgraded(Corvane::Net::ByteBuffer& b);
  void OnBuildDone(Corvane::Net::ByteBuffer& b);
  void OnAddPush(Corvane::Net::ByteBuffer& b) { readUnits(b, true, true); }

  // The production, then the upgrade timer list of the worker job block, read
  // whole; changes nothing until applied.
  struct TimerLists {
    std::vector<UnitJobRecord> produce, upgrade;
  };
  TimerLists ReadTimerLists(Corvane::Net::ByteBuffer& b) const { return {produce_.ReadRecords(b), upgrade_.ReadRecords(b)}; }
  void ApplyTimerLists(const TimerLists& lists) {
    produce_.ApplyList(lists.produce);
    upgrade_.ApplyList(lists.upgrade);
  }

 protected:
  DefenceService();
  template <class Self>
  using Handler = void (Self::*)(Corvane::Net::ByteBuffer&);
  // Binds each reply id to its handler on self.
  template <class Self>
  static void registerHandlers(Self* self, std::span<const std::pair<std::int16_t, Handler<Self>>> entries);

  void sendProduce(std::int16_t sid);
  void sendUidReq(std::uint8_t subId, bool watched, std::int32_t uid);
  void sendFinishBuild(std::int32_t uid);
  void sendFinishUpgrade(std::int32_t uid);

  void addProduceEvent(const std::shared_ptr<ProduceEvent>& event);
  void addUpgradeEvent(const std::shared_ptr<UpgradeEvent>& event);
  void removeProduceEvent(std::int32_t uid);
  void removeUpgradeEvent(std::int32_t uid);

  // A unit list (int16 count, then int16 row id and record each), read whole;
  // replaces the idle list unless add, marks each new when isNew.
  Units readUnits(Corvane::Net::ByteBuffer& b, bool add, bool isNew);
  void addUnit(const std::shared_ptr<Unit>& unit) {
    if (unit) units_.push_back(unit);
  }
  bool removeIdle(std::int32_t uid);
  void removeUnit(std::int32_t stationUid, std::int32_t uid);
  void replaceUnit(const std::shared_ptr<Unit>& unit, std::int32_t stationUid);
  void colonialAdd(const std::shared_ptr<Unit>& unit, std::int32_t stationUid);
  // 1033 and 1258: the production start.
  void onProduce(Corvane::Net::ByteBuffer& b);
  // A refusal: the server's text, with coin its int32 coin, then the jobs' timer
  // list, read whole; sets the coin and shows the text.
  template <class Event>
  static void readRefusal(Corvane::Net::ByteBuffer& b, UnitJobs<Event>& jobs, bool withCoin) {
    const std::string text = b.readUTF();
    const std::int32_t coin = withCoin ? b.readInt() : 0;
    jobs.ReadList(b);
    if (withCoin) setCoin(coin);
    WarnServerText(text);
  }
  static void setCoin(std::int32_t coin);

  Units units_;
  UnitJobs<ProduceEvent> produce_;
  UnitJobs<UpgradeEvent> upgrade_;
  // The jobs last dropped (kinds that keep them).
  std::shared_ptr<ProduceEvent> droppedProduce_;
  std::shared_ptr<UpgradeEvent> droppedUpgrade_;

 private:
  void produceOver(std::int32_t uid);
  void upgradeOver(std::int32_t uid);
};

template <class Kind>
template <class Self>
void DefenceService<Kind>::registerHandlers(Self* self, std::span<const std::pair<std::int16_t, Handler<Self>>> entries) {
  for (const auto& entry : entries) {
    GeneralManager::RegistProtocal(entry.first, [self, handler = entry.second](std::int16_t, Corvane::Net::ByteBuffer& b) {
      (self->*handler)(b);
    });
  }
}

extern template class DefenceService<TurretDefenceKind>;
extern template class DefenceService<GuardDefenceKind>;

#pragma once
// The two defence unit kinds as the screens reach them: turrets (TurretManager) and
// guard satellites (GuardManager). Each is its service's kind (DefenceService.h) plus
// the calls over the service's members it names (Self::kIdle, ...), so the factory,
// the warehouse tabs and their cells are written once over either. Each call does
// nothing (or finds nothing) while the service is not installed. Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/guards/GuardManager.h"
#include "base/guards/OwnedUnits.h"
#include "base/turrets/TurretManager.h"

template <class Self, class ServiceKind, class Service>
struct DefenceUnitKind : ServiceKind {
  using Unit = typename ServiceKind::Unit;
  using ProduceEvent = typename ServiceKind::ProduceEvent;
  using UpgradeEvent = typename ServiceKind::UpgradeEvent;
  using Units = std::vector<std::shared_ptr<Unit>>;

  // The service's idle units in its order.
  static Units Idle() {
    Service* m = Service::Find();
    return m ? (m->*Self::kIdle)() : Units{};
  }
  // Every owned unit in the service's display order.
  static Units Owned() {
    Service* m = Service::Find();
    return m ? (m->*Self::kOwned)() : Units{};
  }
  // Any owned unit carries the new mark.
  static bool AnyNew() {
    const Units all = Owned();
    return std::any_of(all.begin(), all.end(), [](const auto& u) { return u && u->isNew; });
  }
  // The production timers in the service's order.
  static std::vector<std::shared_ptr<ProduceEvent>> ProduceEvents() {
    std::vector<std::shared_ptr<ProduceEvent>> out;
    if (Service* m = Service::Find()) {
      for (auto& [uid, event] : (m->*Self::kProduceEvents)()) out.push_back(event);
    }
    return out;
  }
  static std::shared_ptr<ProduceEvent> Produce(std::int32_t uid) {
    Service* m = Service::Find();
    return m ? (m->*Self::kProduce)(uid) : nullptr;
  }
  static std::shared_ptr<UpgradeEvent> Upgrade(std::int32_t uid) {
    Service* m = Service::Find();
    return m ? (m->*Self::kUpgrade)(uid) : nullptr;
  }
  // Stop the job and free its worker.
  static void RemoveProduce(std::int32_t uid) { call(Self::kRemoveProduce, uid); }
  static void RemoveUpgrade(std::int32_t uid) { call(Self::kRemoveUpgrade, uid); }
  // Requests: the upgrade's cancel (the caller drops the job) and the sale.
  static void CancelUpgrade(std::int32_t uid) { call(Self::kCancelUpgrade, uid); }
  static void Sell(std::int32_t uid) { call(Self::kSell, uid); }
  // The row id a production timer names.
  static std::int16_t RowOf(const ProduceEvent& e) { return e.*ServiceKind::kProduceSid; }
  // A fresh copy of the row, or none.
  static std::shared_ptr<Unit> Copy(std::int16_t sid) { return Self::kCopy(sid); }

 private:
  template <class Member>
  static void call(Member member, std::int32_t uid) {
    if (Service* m = Service::Find()) (m->*member)(uid);
  }
};

struct TurretUnitKind : DefenceUnitKind<TurretUnitKind, TurretDefenceKind, TurretManager> {
  static constexpr auto kIdle = &TurretManager::FortList;
  static constexpr auto kOwned = &TurretManager::GetForts;
  static constexpr auto kProduceEvents = &TurretManager::TurretProduceEvents;
  static constexpr auto kProduce = &TurretManager::GetTurretProduceEvent;
  static constexpr auto kUpgrade = &TurretManager::GetTurretUpgradeEvent;
  static constexpr auto kRemoveProduce = &TurretManager::RemoveTurretProduceEvent;
  static constexpr auto kRemoveUpgrade = &TurretManager::RemoveTurretUpgradeEvent;
  static constexpr auto kCancelUpgrade = &TurretManager::SendCancelUpgrade;
  static constexpr auto kSell = &TurretManager::SendSell;
  static constexpr auto kCopy = &MakeOwnedFort;
};

struct GuardUnitKind : DefenceUnitKind<GuardUnitKind, GuardDefenceKind, GuardManager> {
  static constexpr auto kIdle = &GuardManager::GuardList;
  static constexpr auto kOwned = &GuardManager::GetGuads;
  static constexpr auto kProduceEvents = &GuardManager::GuardProduceEvents;
  static constexpr auto kProduce = &GuardManager::GetGuardProduceEvent;
  static constexpr auto kUpgrade = &GuardManager::GetGuardtUpgradeEvent;
  static constexpr auto kRemoveProduce = &GuardManager::RemoveGuardProduceEvent;
  static constexpr auto kRemoveUpgrade = &GuardManager::RemoveGuardUpgradeEvent;
  static constexpr auto kCancelUpgrade = &GuardManager::SendCancelUpgrade;
  static constexpr auto kSell = &GuardManager::SendSell;
  static constexpr auto kCopy = &MakeOwnedGuard;
};

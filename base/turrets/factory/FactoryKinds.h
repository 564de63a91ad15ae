#pragma once
// The two unit kinds the turret factory produces, as one interface over their
// services: turrets (TurretManager) and guard satellites (GuardManager). The
// factory's screen and cells are written once over these; each call does
// nothing (or finds nothing) while the service is not installed.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/buildings/BuildingRules.h"
#include "base/guards/GuardManager.h"
#include "base/guards/OwnedUnits.h"
#include "base/turrets/TurretManager.h"
#include "core/tables/rows/Buildings.h"

// The calls over the service's members that the kind names (Self::kUnits, ...).
template <class Self, class Service, class UnitT, class ProduceT, class UpgradeT>
struct FactoryUnitKind {
  using Unit = UnitT;
  using ProduceEvent = ProduceT;
  using UpgradeEvent = UpgradeT;

  // The service's idle units in its order.
  static std::vector<std::shared_ptr<Unit>> Units() {
    Service* m = Service::Find();
    return m ? (m->*Self::kUnits)() : std::vector<std::shared_ptr<Unit>>{};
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
  static void RemoveProduce(std::int32_t uid) { call(Self::kRemoveProduce, uid); }
  static void RemoveUpgrade(std::int32_t uid) { call(Self::kRemoveUpgrade, uid); }
  static void Sell(std::int32_t uid) { call(Self::kSell, uid); }
  // The row id a production timer names.
  static std::int16_t RowOf(const ProduceEvent& e) { return e.*Self::kRowOf; }
  // A fresh copy of the row, or none.
  static std::shared_ptr<Unit> Copy(std::int16_t sid) { return Self::kCopy(sid); }
  // The rows the factory level produces.
  static const std::vector<std::shared_ptr<Unit>>& Buildable(const AmmunitionBuilding& factory) {
    return Self::kBuildable(factory);
  }
  // Any owned unit carries the new mark.
  static bool AnyNew() {
    Service* m = Service::Find();
    if (!m) return false;
    const auto all = (m->*Self::kAll)();
    return std::any_of(all.begin(), all.end(), [](const auto& u) { return u && u->isNew; });
  }

 private:
  template <class Member>
  static void call(Member member, std::int32_t uid) {
    if (Service* m = Service::Find()) (m->*member)(uid);
  }
};

struct FactoryTurrets : FactoryUnitKind<FactoryTurrets, TurretManager, Fort, TurretProduceEvent, TurretUpgradeEvent> {
  // The bound name of the in-progress cell's icon.
  static constexpr std::string_view kIconName = "TurretIcon";
  static constexpr auto kUnits = &TurretManager::FortList;
  static constexpr auto kProduceEvents = &TurretManager::TurretProduceEvents;
  static constexpr auto kProduce = &TurretManager::GetTurretProduceEvent;
  static constexpr auto kUpgrade = &TurretManager::GetTurretUpgradeEvent;
  static constexpr auto kRemoveProduce = &TurretManager::RemoveTurretProduceEvent;
  static constexpr auto kRemoveUpgrade = &TurretManager::RemoveTurretUpgradeEvent;
  static constexpr auto kSell = &TurretManager::SendSell;
  static constexpr auto kAll = &TurretManager::GetForts;
  static constexpr auto kRowOf = &TurretProduceEvent::fortSid;
  static constexpr auto kCopy = &MakeOwnedFort;
  static constexpr auto kBuildable = &BuildingRules::getAllBuildTurrets;
};

struct FactoryGuards : FactoryUnitKind<FactoryGuards, GuardManager, GuardSatellite, GuardProduceEvent, GuardUpgradeEvent> {
  static constexpr std::string_view kIconName = "GuardIcon";
  static constexpr auto kUnits = &GuardManager::GuardList;
  static constexpr auto kProduceEvents = &GuardManager::GuardProduceEvents;
  static constexpr auto kProduce = &GuardManager::GetGuardProduceEvent;
  static constexpr auto kUpgrade = &GuardManager::GetGuardtUpgradeEvent;
  static constexpr auto kRemoveProduce = &GuardManager::RemoveGuardProduceEvent;
  static constexpr auto kRemoveUpgrade = &GuardManager::RemoveGuardUpgradeEvent;
  static constexpr auto kSell = &GuardManager::SendSell;
  static constexpr auto kAll = &GuardManager::GetGuads;
  static constexpr auto kRowOf = &GuardProduceEvent::guardtSid;
  static constexpr auto kCopy = &MakeOwnedGuard;
  static constexpr auto kBuildable = &BuildingRules::getAllBuildGuards;
};

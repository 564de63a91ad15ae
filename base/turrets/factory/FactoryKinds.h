#pragma once
// The two unit kinds the turret factory produces, as one interface over their
// services: turrets (TurretManager) and guard satellites (GuardManager). The
// factory's screen and cells are written once over these.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/guards/GuardManager.h"
#include "base/guards/OwnedUnits.h"
#include "base/turrets/TurretManager.h"
#include "core/tables/rows/Buildings.h"

struct TurretKind {
  using Unit = Fort;
  using ProduceEvent = TurretProduceEvent;
  using UpgradeEvent = TurretUpgradeEvent;
  // The bound name of the cell's icon.
  static constexpr std::string_view kIconName = "TurretIcon";

  // The service's idle units in its order; empty without the service.
  static std::vector<std::shared_ptr<Fort>> Units();
  // The production timers in the service's order.
  static std::vector<std::shared_ptr<TurretProduceEvent>> ProduceEvents();
  static std::shared_ptr<TurretProduceEvent> Produce(std::int32_t uid);
  static std::shared_ptr<TurretUpgradeEvent> Upgrade(std::int32_t uid);
  static void RemoveProduce(std::int32_t uid);
  static void RemoveUpgrade(std::int32_t uid);
  static void Sell(std::int32_t uid);
  static std::int16_t RowOf(const TurretProduceEvent& e) { return e.fortSid; }
  // A fresh copy of the row, or none.
  static std::shared_ptr<Fort> Copy(std::int16_t sid) { return MakeOwnedFort(sid); }
  // The rows the factory level produces.
  static const std::vector<std::shared_ptr<Fort>>& Buildable(const AmmunitionBuilding& factory);
  // Any owned unit carries the new mark.
  static bool AnyNew();
};

struct GuardKind {
  using Unit = GuardSatellite;
  using ProduceEvent = GuardProduceEvent;
  using UpgradeEvent = GuardUpgradeEvent;
  static constexpr std::string_view kIconName = "GuardIcon";

  static std::vector<std::shared_ptr<GuardSatellite>> Units();
  static std::vector<std::shared_ptr<GuardProduceEvent>> ProduceEvents();
  static std::shared_ptr<GuardProduceEvent> Produce(std::int32_t uid);
  static std::shared_ptr<GuardUpgradeEvent> Upgrade(std::int32_t uid);
  static void RemoveProduce(std::int32_t uid);
  static void RemoveUpgrade(std::int32_t uid);
  static void Sell(std::int32_t uid);
  static std::int16_t RowOf(const GuardProduceEvent& e) { return e.guardtSid; }
  static std::shared_ptr<GuardSatellite> Copy(std::int16_t sid) { return MakeOwnedGuard(sid); }
  static const std::vector<std::shared_ptr<GuardSatellite>>& Buildable(const AmmunitionBuilding& factory);
  static bool AnyNew();
};

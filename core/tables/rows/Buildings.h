#pragma once
// Configuration rows: base buildings and colonize stations, one row per level.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include "core/timer/TimeEvent.h"
#include <string>
#include <memory>
#include <cstdint>
#include <map>
#include "core/tables/rows/Units.h"

class RefineBuilding;

class Buildable : public Row<Buildable, Fightable> {
 public:
  static constexpr std::string_view kClassName = "Buildable";
};

class Building : public Row<Building, Buildable> {
 public:
  static constexpr std::string_view kClassName = "Building";

  std::int8_t type = 0;
  std::int32_t level = 0;
  // The command-centre level that this type needs before it can be built.
  std::int32_t needMainLevel = 0;
  // The running upgrade of an owned building, or none.
  std::shared_ptr<TimeEvent> upgradeEvent;
  static const plat::refl::Fields<Building>& fields() {
    static const plat::refl::Fields<Building> f =
        plat::refl::Fields<Building>(std::string(kClassName)).base<Buildable>()
        .field("type", &Building::type)
        .field("level", &Building::level)
        .field("needMainLevel", &Building::needMainLevel);
    return f;
  }
};

class ColonizeStation : public Row<ColonizeStation, Buildable> {
 public:
  static constexpr std::string_view kClassName = "ColonizeStation";

  std::int32_t level = 0;
  // Owned state, read from replies.
  std::int32_t uid = 0;
  std::int8_t state = -1;
  std::int32_t planetId = 0;
  std::shared_ptr<TimeEvent> colonizeUpgradeEvent;
  // The station's refineries by their key.
  std::map<std::int8_t, std::shared_ptr<RefineBuilding>> buildings;
  static const plat::refl::Fields<ColonizeStation>& fields() {
    static const plat::refl::Fields<ColonizeStation> f =
        plat::refl::Fields<ColonizeStation>(std::string(kClassName)).base<Buildable>()
        .field("level", &ColonizeStation::level);
    return f;
  }
};

class CenterBuilding : public Row<CenterBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "CenterBuilding";

  std::int32_t metalCap = 0;
  std::int32_t crystalCap = 0;
  std::int32_t energyCap = 0;
  static const plat::refl::Fields<CenterBuilding>& fields() {
    static const plat::refl::Fields<CenterBuilding> f =
        plat::refl::Fields<CenterBuilding>(std::string(kClassName)).base<Building>()
        .field("metalCap", &CenterBuilding::metalCap)
        .field("crystalCap", &CenterBuilding::crystalCap)
        .field("energyCap", &CenterBuilding::energyCap);
    return f;
  }
};

class TechBuilding : public Row<TechBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "TechBuilding";
};

class FactoryBuilding : public Row<FactoryBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "FactoryBuilding";
};

class FlagshipBuilding : public Row<FlagshipBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "FlagshipBuilding";
};

class StoreBuilding : public Row<StoreBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "StoreBuilding";

  std::int32_t metalCap = 0;
  std::int32_t crystalCap = 0;
  // The most mineral one conversion may take.
  std::int32_t mineralExchangeMax = 0;
  static const plat::refl::Fields<StoreBuilding>& fields() {
    static const plat::refl::Fields<StoreBuilding> f =
        plat::refl::Fields<StoreBuilding>(std::string(kClassName)).base<Building>()
        .field("metalCap", &StoreBuilding::metalCap)
        .field("crystalCap", &StoreBuilding::crystalCap)
        .field("mineralExchangeMax", &StoreBuilding::mineralExchangeMax);
    return f;
  }
};

class PortalBuilding : public Row<PortalBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "PortalBuilding";
};

class HangarBuilding : public Row<HangarBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "HangarBuilding";

  std::int32_t storePop = 0;
  static const plat::refl::Fields<HangarBuilding>& fields() {
    static const plat::refl::Fields<HangarBuilding> f =
        plat::refl::Fields<HangarBuilding>(std::string(kClassName)).base<Building>()
        .field("storePop", &HangarBuilding::storePop);
    return f;
  }
};

class AmmunitionBuilding : public Row<AmmunitionBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "AmmunitionBuilding";
};

class ColonizeStationBuilding : public Row<ColonizeStationBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "ColonizeStationBuilding";
};

class TacticsWeaponBuilding : public Row<TacticsWeaponBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "TacticsWeaponBuilding";
};

// The refinery rows of colonize stations.
#include "core/tables/rows/Refinery.h"

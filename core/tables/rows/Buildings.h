#pragma once
// Configuration rows: base buildings and colonize stations, one row per level.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include "core/tables/rows/Units.h"

class Buildable : public Row<Buildable, Fightable> {
 public:
  static constexpr std::string_view kClassName = "Buildable";
};

class Building : public Row<Building, Buildable> {
 public:
  static constexpr std::string_view kClassName = "Building";
};

class ColonizeStation : public Row<ColonizeStation, Buildable> {
 public:
  static constexpr std::string_view kClassName = "ColonizeStation";
};

class CenterBuilding : public Row<CenterBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "CenterBuilding";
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
};

class PortalBuilding : public Row<PortalBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "PortalBuilding";
};

class HangarBuilding : public Row<HangarBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "HangarBuilding";
};

class AmmunitionBuilding : public Row<AmmunitionBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "AmmunitionBuilding";
};

class ColonizeStationBuilding : public Row<ColonizeStationBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "ColonizeStationBuilding";
};

class RefineBuilding : public Row<RefineBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "RefineBuilding";
};

class TacticsWeaponBuilding : public Row<TacticsWeaponBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "TacticsWeaponBuilding";
};

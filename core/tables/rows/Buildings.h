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
#include <vector>

#include "platform/containers/OrderedMap.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"

class RefineBuilding;

// The levelled base of buildings and colonize stations: one row per level,
// chained by the next level's row id; a row holds the price and time of
// reaching its own level.
class Buildable : public Row<Buildable, Fightable> {
 public:
  static constexpr std::string_view kClassName = "Buildable";

  std::int8_t type = 0;
  // The command-centre level this level needs (for transport tracks: the hangar's).
  std::int32_t needMainLevel = 0;
  std::int16_t lastLevelSid = 0;
  // 0: this row is the top level.
  std::int16_t nextLevelSid = 0;
  std::int32_t levelUpMetal = 0;
  std::int32_t levelUpCrystal = 0;
  std::int32_t levelUpTime = 0;

  // The row id ending in 01 within this row's hundred, in 16 bits.
  std::int16_t OriginSid() const { return static_cast<std::int16_t>(sid - sid % 100 + 1); }
  bool IsMax() const { return nextLevelSid == 0; }

  static const plat::refl::Fields<Buildable>& fields() {
    static const plat::refl::Fields<Buildable> f =
        plat::refl::Fields<Buildable>(std::string(kClassName)).base<Fightable>()
        .field("type", &Buildable::type)
        .field("needMainLevel", &Buildable::needMainLevel)
        .field("lastLevelSid", &Buildable::lastLevelSid)
        .field("nextLevelSid", &Buildable::nextLevelSid)
        .field("levelUpMetal", &Buildable::levelUpMetal)
        .field("levelUpCrystal", &Buildable::levelUpCrystal)
        .field("levelUpTime", &Buildable::levelUpTime);
    return f;
  }
};

class Building : public Row<Building, Buildable> {
 public:
  static constexpr std::string_view kClassName = "Building";

  static constexpr std::int8_t BLD_COMMAND_CENTER = 1, BLD_SHIP_FACTORY = 2, BLD_HUGE_SHIP_FACTORY = 3,
                               BLD_STORE_CRYSTAL = 6, BLD_STORE_METAL = 7, BLD_TECH = 21, BLD_FLAGSHIP = 51,
                               BLD_TRANSPORTTRACK_ONE = 52, BLD_TRANSPORTTRACK_TWO = 53,
                               BLD_TRANSPORTTRACK_THREE = 54, BLD_TRANSPORTTRACK_FOUR = 55,
                               BLD_TRANSPORTTRACK_FIVE = 56, BLD_HANGAR = 57, BLD_TRANSPORTTRACK_SIX = 58,
                               BLD_MINERALS = 62, BLD_AMMUNITION = 72, BLD_TURRETFACTORY = 72,
                               BLD_COLONIZE_FACTORY = 80, BLD_WEAPON_FACTORY = 90;
  static constexpr std::int32_t LOCATION_STATION = 1, LOCATION_COLONIZE = 2;

  std::int32_t level = 0;
  std::int32_t exp = 0;
  std::int32_t needColoLevel = 0;
  std::int32_t levelUpPrana = 0;
  std::string bldInfo;
  std::string buildIcon;
  // Comma-separated sprites and texts of the unlock lines.
  std::string unLockIcons;
  std::string upTip;
  // Read on the row being reached: the running job may be finished without coin.
  bool isFinishFree = false;
  std::int32_t enhancedLevel = 0;
  float atkAddPercentage = 0.0f;
  float lifeAddPercentage = 0.0f;
  std::int32_t sortid = 0;
  // Fixed by the row class.
  std::int32_t sortIndex = 0;
  float positionX = 0.0f, positionY = 0.0f, positionZ = 0.0f;
  // The running build or upgrade (a BuildingEvent), or none.
  std::shared_ptr<TimeEvent> upgradeEvent;
  // Set by the row class; 0 in a bare Building.
  std::int32_t buildLocation = 0;
  // Cache of the next level's shared row.
  std::shared_ptr<const Building> m_nextBuilding;

  const std::shared_ptr<TimeEvent>& UpgradeEvent() const { return upgradeEvent; }
  static bool IsTransportTrack(std::int32_t buildingType) {
    return (buildingType >= BLD_TRANSPORTTRACK_ONE && buildingType <= BLD_TRANSPORTTRACK_FIVE) ||
           buildingType == BLD_TRANSPORTTRACK_SIX;
  }
  bool IsTransportTrack() const { return IsTransportTrack(type); }

  static const plat::refl::Fields<Building>& fields() {
    static const plat::refl::Fields<Building> f =
        plat::refl::Fields<Building>(std::string(kClassName)).base<Buildable>()
        .field("level", &Building::level)
        .field("exp", &Building::exp)
        .field("needColoLevel", &Building::needColoLevel)
        .field("levelUpPrana", &Building::levelUpPrana)
        .field("bldInfo", &Building::bldInfo)
        .field("buildIcon", &Building::buildIcon)
        .field("unLockIcons", &Building::unLockIcons)
        .field("upTip", &Building::upTip)
        .field("isFinishFree", &Building::isFinishFree)
        .field("enhancedLevel", &Building::enhancedLevel)
        .field("atkAddPercentage", &Building::atkAddPercentage)
        .field("lifeAddPercentage", &Building::lifeAddPercentage)
        .field("sortid", &Building::sortid)
        .field("positionX", &Building::positionX)
        .field("positionY", &Building::positionY)
        .field("positionZ", &Building::positionZ);
    return f;
  }

 protected:
  // The station kinds' constructors.
  void placeOnStation(std::int32_t index) {
    buildLocation = LOCATION_STATION;
    sortIndex = index;
  }
};

class CenterBuilding : public Row<CenterBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "CenterBuilding";
  CenterBuilding() { placeOnStation(1); }

  // Player level needed to reach this level.
  std::int16_t needPlayLevel = 0;
  std::string unlockType;
  std::int32_t metalCap = 0;
  std::int32_t crystalCap = 0;
  std::int32_t energyCap = 0;
  std::int32_t proEnergy = 0;
  std::int32_t mineralCap = 0;
  static const plat::refl::Fields<CenterBuilding>& fields() {
    static const plat::refl::Fields<CenterBuilding> f =
        plat::refl::Fields<CenterBuilding>(std::string(kClassName)).base<Building>()
        .field("needPlayLevel", &CenterBuilding::needPlayLevel)
        .field("unlockType", &CenterBuilding::unlockType)
        .field("metalCap", &CenterBuilding::metalCap)
        .field("crystalCap", &CenterBuilding::crystalCap)
        .field("energyCap", &CenterBuilding::energyCap)
        .field("proEnergy", &CenterBuilding::proEnergy)
        .field("mineralCap", &CenterBuilding::mineralCap);
    return f;
  }
};

class TechBuilding : public Row<TechBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "TechBuilding";
  TechBuilding() { placeOnStation(8); }
};

class FactoryBuilding : public Row<FactoryBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "FactoryBuilding";
  FactoryBuilding() { placeOnStation(4); }
};

class FlagshipBuilding : public Row<FlagshipBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "FlagshipBuilding";
  FlagshipBuilding() { placeOnStation(7); }

  std::string unLockFlagShips;
  std::string unLockUseWeapons;
  std::int32_t weaponAmount = 0;
  std::vector<std::int16_t> unlockAmmos;
  std::vector<std::int16_t> unlockFlagShips;
  static const plat::refl::Fields<FlagshipBuilding>& fields() {
    static const plat::refl::Fields<FlagshipBuilding> f =
        plat::refl::Fields<FlagshipBuilding>(std::string(kClassName)).base<Building>()
        .field("unLockFlagShips", &FlagshipBuilding::unLockFlagShips)
        .field("unLockUseWeapons", &FlagshipBuilding::unLockUseWeapons)
        .field("weaponAmount", &FlagshipBuilding::weaponAmount)
        .field("unlockAmmos", &FlagshipBuilding::unlockAmmos, {.array = true})
        .field("unlockFlagShips", &FlagshipBuilding::unlockFlagShips, {.array = true});
    return f;
  }
};

// Metal storage (type 7) and crystal storage (type 6).
class StoreBuilding : public Row<StoreBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "StoreBuilding";
  StoreBuilding() { placeOnStation(9); }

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

// A transport track (types 52-56 and 58).
class PortalBuilding : public Row<PortalBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "PortalBuilding";
  PortalBuilding() { placeOnStation(3); }

  // The population of the attack formation bound to this track.
  std::int32_t popNum = 0;
  static const plat::refl::Fields<PortalBuilding>& fields() {
    static const plat::refl::Fields<PortalBuilding> f =
        plat::refl::Fields<PortalBuilding>(std::string(kClassName)).base<Building>()
        .field("popNum", &PortalBuilding::popNum);
    return f;
  }
};

class HangarBuilding : public Row<HangarBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "HangarBuilding";
  HangarBuilding() { placeOnStation(2); }

  // The ships the hangar holds; 1 when the data leaves it unset.
  std::int32_t storePop = 1;
  std::uint8_t portalNum = 0;
  static const plat::refl::Fields<HangarBuilding>& fields() {
    static const plat::refl::Fields<HangarBuilding> f =
        plat::refl::Fields<HangarBuilding>(std::string(kClassName)).base<Building>()
        .field("storePop", &HangarBuilding::storePop)
        .field("portalNum", &HangarBuilding::portalNum);
    return f;
  }
};

// The turret factory (type 72).
class AmmunitionBuilding : public Row<AmmunitionBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "AmmunitionBuilding";
  AmmunitionBuilding() { placeOnStation(6); }

  // Comma-separated row ids of the turrets and guard satellites this level produces.
  std::string turretSids;
  std::int32_t turretMaxCount = 0;
  std::string guardSids;
  // The parsed lists, filled on first use; a row and its copies share them.
  std::shared_ptr<std::vector<std::shared_ptr<GuardSatellite>>> guards =
      std::make_shared<std::vector<std::shared_ptr<GuardSatellite>>>();
  std::shared_ptr<std::vector<std::shared_ptr<Fort>>> Turrets = std::make_shared<std::vector<std::shared_ptr<Fort>>>();
  static const plat::refl::Fields<AmmunitionBuilding>& fields() {
    static const plat::refl::Fields<AmmunitionBuilding> f =
        plat::refl::Fields<AmmunitionBuilding>(std::string(kClassName)).base<Building>()
        .field("turretSids", &AmmunitionBuilding::turretSids)
        .field("turretMaxCount", &AmmunitionBuilding::turretMaxCount)
        .field("guardSids", &AmmunitionBuilding::guardSids);
    return f;
  }
};

// The colonize factory's building row (BLD_COLONIZE_FACTORY).
class ColonizeStationBuilding : public Row<ColonizeStationBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "ColonizeStationBuilding";
  ColonizeStationBuilding() { placeOnStation(5); }

  // The colonize ships the factory holds at this level.
  std::int32_t maxCount = 1;
  static const plat::refl::Fields<ColonizeStationBuilding>& fields() {
    static const plat::refl::Fields<ColonizeStationBuilding> f =
        plat::refl::Fields<ColonizeStationBuilding>(std::string(kClassName)).base<Building>()
        .field("maxCount", &ColonizeStationBuilding::maxCount);
    return f;
  }
};

class TacticsWeaponBuilding : public Row<TacticsWeaponBuilding, Building> {
 public:
  static constexpr std::string_view kClassName = "TacticsWeaponBuilding";
  TacticsWeaponBuilding() { placeOnStation(5); }

  // The most tactical weapons the player can hold.
  std::int32_t capacity = 0;
  std::int32_t number = 0;
  // Weapon types a battle may carry.
  std::int32_t slotCount = 0;
  static const plat::refl::Fields<TacticsWeaponBuilding>& fields() {
    static const plat::refl::Fields<TacticsWeaponBuilding> f =
        plat::refl::Fields<TacticsWeaponBuilding>(std::string(kClassName)).base<Building>()
        .field("capacity", &TacticsWeaponBuilding::capacity)
        .field("number", &TacticsWeaponBuilding::number)
        .field("slotCount", &TacticsWeaponBuilding::slotCount);
    return f;
  }
};

// The refinery rows and the colonize station.
#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/ColonizeStation.h"

#pragma once
// The least of the strategic map model that the main hub fills: the war
// notice, the world-war flag, the kind of map war running, the map energy, the
// player's colonize marches (live and broken) keyed by station uid and the own
// attack marches keyed by fleet uid, and the ammunition a solo or camp war carries.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/containers/OrderedMap.h"

class Ammo;
class ColonizeStation;
class AtkFleet;

// The colonize part of a march: the station and the state it was given.
class FleetColon {
 public:
  FleetColon(std::shared_ptr<ColonizeStation> station, std::int8_t state);

  // Points the part at another record of the same station.
  void SetStation(std::shared_ptr<ColonizeStation> station);

  std::shared_ptr<ColonizeStation> colonizeStation;
  std::int16_t colonizeSid = 0;
};

// A march: of the colonize kind (fleetColon) or an attack march (slgATK).
class FleetMarch {
 public:
  FleetMarch() = default;
  FleetMarch(std::shared_ptr<FleetColon> colon, std::int32_t number);

  std::shared_ptr<FleetColon> fleetColon;
  // The attack fleet of an attack march.
  std::shared_ptr<AtkFleet> slgATK;
  std::string name;
};

// The map model of an attack march.
class SlgArmyMarch {
 public:
  SlgArmyMarch() = delete;
  // Gets or makes the march's map model and refreshes it; nothing until the map installs it.
  static inline std::function<void(const std::shared_ptr<FleetMarch>&)> refreshAtkModel;
  static void RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) {
    if (refreshAtkModel && march) refreshAtkModel(march);
  }
};

// The kinds of map war.
enum class SlgType : std::int32_t { None = 0, CorpsWar = 1, SoloWar = 2, Slg3V3War = 3, CampBattle = 4 };

class Slg {
 public:
  using MarchMap = std::map<std::int32_t, std::shared_ptr<FleetMarch>>;

  static Slg& instance();
  static void ResetForTests();

  std::string Notice;
  bool isWorldSLG = false;
  MarchMap slgColonMarth;
  MarchMap slgColonBreak;
  // The own attack marches by fleet uid.
  MarchMap slgAtkMarth;
  SlgType CurSlgType = SlgType::None;
  // The ammunition carried in a solo or camp map war, by type.
  plat::OrderedMap<std::int8_t, std::shared_ptr<Ammo>> Ammos;

  bool InSlg() const { return CurSlgType != SlgType::None; }
  bool InCorpsWar() const { return CurSlgType == SlgType::CorpsWar; }
  // Every map war but the corps war: a solo war, a 3v3 war or a camp battle.
  bool InDrillWar() const { return InSlg() && !InCorpsWar(); }
  bool In3V3() const { return CurSlgType == SlgType::Slg3V3War; }
  bool InSoloWar() const { return CurSlgType == SlgType::SoloWar; }
  bool InCampBattle() const { return CurSlgType == SlgType::CampBattle; }

  std::int32_t EnergyCount() const { return energyCount_; }
  // Broadcasts E_SOLO_ENERGY_CHANGE with the new value.
  void EnergyCount(std::int32_t value);

  // The march under the uid, or null.
  std::shared_ptr<FleetMarch> GetColFleetMarch(std::int32_t uid) const;
  std::shared_ptr<FleetMarch> GetColBreak(std::int32_t uid) const;
  // The own attack march of that fleet uid, or null.
  std::shared_ptr<FleetMarch> GetAtkFleetMarch(std::int32_t uid) const;
  // Its attack fleet, or null.
  std::shared_ptr<AtkFleet> GetAtkFleet(std::int32_t uid) const;
  // Drops the own attack march of that fleet uid.
  void RemoveFleet(std::int32_t uid) { slgAtkMarth.erase(uid); }

 private:
  std::int32_t energyCount_ = 0;
};

#pragma once
// Configuration rows: ships, forts and guard satellites: the fighting units of a battle.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include "core/timer/TimeEvent.h"
#include <string>
#include <memory>
#include <cstdint>

class Fightable : public Row<Fightable> {
 public:
  static constexpr std::string_view kClassName = "Fightable";
};

class Attacker : public Row<Attacker, Fightable> {
 public:
  static constexpr std::string_view kClassName = "Attacker";
};

class Ship : public Row<Ship, Attacker> {
 public:
  static constexpr std::string_view kClassName = "Ship";

  std::int8_t type = 0;
  // The flagship repair of an owned flagship, or none.
  std::shared_ptr<TimeEvent> repairEvent;
  static const plat::refl::Fields<Ship>& fields() {
    static const plat::refl::Fields<Ship> f =
        plat::refl::Fields<Ship>(std::string(kClassName)).base<Attacker>()
        .field("type", &Ship::type);
    return f;
  }
};

class RefineShip : public Row<RefineShip, Ship> {
 public:
  static constexpr std::string_view kClassName = "RefineShip";
};

class Fort : public Row<Fort, Ship> {
 public:
  static constexpr std::string_view kClassName = "Fort";
};

class GuardSatellite : public Row<GuardSatellite, Ship> {
 public:
  static constexpr std::string_view kClassName = "GuardSatellite";
};

class CorpsShip : public Row<CorpsShip, Ship> {
 public:
  static constexpr std::string_view kClassName = "CorpsShip";
};

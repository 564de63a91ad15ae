#pragma once
// Configuration rows: ships, forts and guard satellites: the fighting units of a battle.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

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

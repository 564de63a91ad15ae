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

  // The full life.
  float life = 0.0f;
  float CurrentLife() const { return currentLife_; }
  // Clamped to 0 and the full life.
  void setCurrentLife(float value) { currentLife_ = value < 0.0f ? 0.0f : (value > life ? life : value); }
  bool IsDead() const { return currentLife_ <= 0.0f; }
  // Current life / full life; 0 without a full life.
  float GetLifePercent() const { return life > 0.0f ? currentLife_ / life : 0.0f; }

 private:
  float currentLife_ = 0.0f;
};

class Attacker : public Row<Attacker, Fightable> {
 public:
  static constexpr std::string_view kClassName = "Attacker";
};

class Ship : public Row<Ship, Attacker> {
 public:
  static constexpr std::string_view kClassName = "Ship";

  std::int8_t type = 0;
  // 1 small ship, 2 heavy ship.
  std::int32_t produceType = 0;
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

  std::int32_t proResource = 0;
  // Points a dredger restores per repair hit; the battle record overwrites it.
  std::int16_t repairValue = 0;
  std::int32_t needResource = 0;
  // Owned state: the instance id from the record.
  std::int32_t uid = 0;
  static const plat::refl::Fields<RefineShip>& fields() {
    static const plat::refl::Fields<RefineShip> f =
        plat::refl::Fields<RefineShip>(std::string(kClassName)).base<Ship>()
        .field("proResource", &RefineShip::proResource)
        .field("repairValue", &RefineShip::repairValue)
        .field("needResource", &RefineShip::needResource);
    return f;
  }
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

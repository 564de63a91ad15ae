#pragma once
// What the battle session asks of the managers above it that keep a battle's sides:
// the fleet manager's drill sets and fleets, the defence manager's stations and its
// turret flag. The fleet feature registers its implementation when it installs;
// until then every call is logged once by name and answers the default given here.
// Main thread only.
#include <cstdint>
#include <memory>

#include "core/ViewSlot.h"

class AtkFleet;
class ColonizeStation;

class BattleSideManagers {
 public:
  virtual ~BattleSideManagers() = default;

  // Item (0 attacker, 1 defender) of the drill sets becomes the side's formations by
  // building type.
  virtual void SetDrillFleet(std::int32_t item, const AtkFleet& side) = 0;
  // Any attack fleet holds a ship. Default false.
  virtual bool HasShipInFleet() = 0;
  // The stations of a colonize battle.
  virtual void SetAttackStation(std::shared_ptr<ColonizeStation> station) = 0;
  virtual void SetDefendStation(std::shared_ptr<ColonizeStation> station) = 0;
  // The formation reply was asked for a turret (default false); the flag cleared.
  virtual bool IsTurret() = 0;
  virtual void ClearTurret() = 0;
};

ViewSlot<BattleSideManagers>& battleSideManagers();

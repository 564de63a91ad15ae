#pragma once
// What the unit rows ask of the features above the core: the map war and battle
// mode, player buffs, workers and buildings, the shipyard's bonus pairs and the
// blueprint collection. The owning feature installs its hook;
// an empty hook answers as when the feature has nothing to say (no map war, no boss
// battle, no buff, no worker, no building, bonus pairs (0, 0), nothing filed).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Blueprint;
class Equipment;
class TimeEvent;
enum class EquipAtrType : std::int32_t;

struct UnitServices {
  using Bonus = std::array<float, 2>;  // flat, fraction

  // A map war is under way on the strategic map.
  std::function<bool()> inMapWar;
  // The running battle is a boss battle.
  std::function<bool()> inBossBattle;
  // The sum of the percent of the active player buffs whose buff row has that type.
  std::function<float(std::int32_t buffType)> activeBuffPercent;
  // The shipyard's modification bonus of the item for the base value and attribute.
  std::function<Bonus(const Equipment& item, float base, EquipAtrType type)> modificationAdd;
  // Files a blueprint read with a ship into the player's owned blueprints.
  std::function<void(const std::shared_ptr<Blueprint>& blueprint)> addOwnedBlueprint;
  // A flagship repair timer for the ship type (before its times are read).
  std::function<std::shared_ptr<TimeEvent>(std::int8_t shipType)> makeRepairEvent;
  // A worker is free.
  std::function<bool()> freeWorker;
  std::function<std::int32_t()> playerCrystal;
  // The level of the player's building of that type, none when not owned.
  std::function<std::optional<std::int32_t>(std::int8_t buildingType)> buildingLevel;
};

// The process's hooks.
UnitServices& unitServices();

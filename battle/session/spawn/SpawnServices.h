#pragma once
// What spawning the battle sides asks of the rest of the session: the session's two sides
// (attack fleets), the colonize station's battle object and equipment, a shared layout's
// station, and the fleet groups' ships. The session's wiring installs the sides and
// stations; tests replace single hooks. An empty hook answers as when there is no such
// side: nothing is spawned.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/units/FightBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class GroupBehaviour;
class ShipBehaviour;

// The skill a colonize station releases or receives.
enum class ColonizeSkill : std::int32_t { None = 0, Release_AddTurretHurt = 1, Release_AttackAdd = 3, Release_ESD = 4, Get_ESD = 5 };

// A colonize station's battle object and the units it created, in creation order.
struct StationFight {
  plat::Ref<FightBehavior> station;
  std::vector<plat::Ref<FightBehavior>> fightShips;
  std::vector<plat::Ref<FightBehavior>> fightGuards;
  std::vector<plat::Ref<FightBehavior>> fightTurrets;
  std::vector<plat::Ref<FightBehavior>> fightBuildings;
  // The object that shows the station's defence range, or none.
  plat::Ref<plat::GameObject> defendRange;
};

// A colonize layout another player shared (untrusted until BattleSceneBehaviour's
// CheckSharedLayout has kept, of the first 64 units of each kind, those at a finite position).
struct SharedLayout {
  struct Unit {
    std::int16_t sid = 0;
    std::int32_t uid = 0;
    plat::Vector3 position;
    // Ships: the shared ship level (once checked, the equipment level) and model level;
    // turrets: the slot index.
    std::int32_t level = 0;
    std::int32_t modelLevel = 0;
    std::int8_t index = 0;
  };
  std::int16_t coloSid = 0;
  std::int16_t skinSid = 0;
  std::vector<Unit> shipUnits;
  std::vector<Unit> turretUnits;
  std::vector<Unit> buildUnits;
  std::vector<Unit> guardUnits;
};

struct SpawnServices {
  // --- The session's sides (BattleManager.attacker / defender) ----------------------
  std::function<bool(bool attacker)> hasSide;
  // AtkFleet.formationType of the side.
  std::function<std::int8_t(bool attacker)> formationType;

  // --- Colonize stations --------------------------------------------------------------
  // ColonizeBehaviorFactory.CreateForFight of the side's station below the parent at the
  // point (moved and turned by the factory); none when no object can be made.
  std::function<std::optional<StationFight>(bool attacker, plat::GameObject& parent, const plat::Vector3& point)>
      createForFight;
  // The effect row ids of the side's station equipment, in the station's order (0s kept).
  std::function<std::vector<std::int32_t>(bool attacker)> equipmentEffects;
  // Marks the station's released (or, with release false, received) skill.
  std::function<void(bool attackStation, bool release, ColonizeSkill skill)> setColonizeSkill;
  // Builds the shared layout's station as the defending side (nothing of it fights).
  std::function<std::optional<StationFight>(const SharedLayout& layout, plat::GameObject& parent,
                                            const plat::Vector3& point)>
      createSharedStation;

  // --- Fleet groups (GroupBehaviour) ----------------------------------------------------
  // initFleet (the side's fleet, camp, visible).
  std::function<void(GroupBehaviour& group, bool attackerSide, BattleCamp camp, bool visible)> initFleet;
  // The group's queue of ships not yet jumped, in order.
  std::function<std::vector<plat::Ref<ShipBehaviour>>(GroupBehaviour& group)> groupShips;
  // clear: the queued ships destroyed, the group empty.
  std::function<void(GroupBehaviour& group)> clearGroup;
  // The group's formation slot (fleetIndex).
  std::function<std::int32_t(const GroupBehaviour& group)> fleetIndex;

  // The fleet groups' own calls; the session's wiring installs the sides and stations.
  static SpawnServices Defaults();
};

// The process's hooks.
SpawnServices& spawnServices();
// The side's formation type, 0 without the side.
std::int8_t sideFormationType(bool attacker);

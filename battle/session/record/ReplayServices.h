#pragma once
// What carrying out the record's actions asks of the player's commands, the ammunition
// stock and the session: the fleet jump, the tactical-weapon shot, the player's selected
// ammunition and leaving the battle screen. The owners install the hooks; an empty hook does nothing (no ammunition
// selected).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/math/Vector3.h"

class Weapon;
class FightBehavior;

struct ReplayServices {
  // The ammunition the player selected for the battle (AmmoManager.battleUseAmmo).
  struct SelectedAmmo {
    std::int16_t sid = 0;
    std::int16_t weaponSid = 0;
    std::int32_t type = 0;
  };

  // The driver's InitAttack: fleet fleetIndex jumps in at the point, one ship at a time
  // in master mode.
  std::function<void(std::int32_t fleetIndex, const plat::Vector3& point, bool isMaster)> initAttack;
  // SendBattleUseAmo: the weapon (a copy of its row) fires along the ray.
  std::function<void(std::shared_ptr<Weapon> weapon, const plat::Vector3& origin, const plat::Vector3& dir)>
      sendBattleUseAmo;
  std::function<std::optional<SelectedAmmo>()> battleUseAmmo;
  // AmmoManager.UseAmmo: one ammunition of the type is reported used.
  std::function<void(std::int32_t type)> useAmmo;
  // Leaving the battle screen at the replay's end; empty: BattleManager.QuitBattleScreen.
  std::function<void()> quitBattleScreen;
};

// The process's hooks.
ReplayServices& replayServices();

// What a colonize station in a battle gives the destroy actions of its side: its first
// existing, active ship of kind 1, 5 or 8 with that formation uid; refinery building of
// that building type; turret on the slot of that index; guard satellite of that uid.
class BattleStationTargets {
 public:
  virtual ~BattleStationTargets() = default;
  virtual FightBehavior* findShip(std::int32_t uid) = 0;
  virtual FightBehavior* findBuild(std::int32_t buildingType) = 0;
  virtual FightBehavior* findFort(std::int32_t slot) = 0;
  virtual FightBehavior* findGuard(std::int32_t uid) = 0;
  // The station brought units of its own into the battle; one that brought none (a bare
  // model standing for the side's colonize ship) names no units, its side's lists do.
  virtual bool BroughtUnits() const = 0;
};

#pragma once
// What the battle units ask of the fleet formations, the defence-layout editor and the
// player's owned ship stacks (the map war's fleets: battle/session/mapwar/MapWarFleets.h). The owning features
// install the hooks; an empty hook answers as when there is no editor and no formation:
// not in edit mode, mode 0, no saved formation, no owned stack, no
// tactical weapon aimed, nothing done.
#include <cstdint>
#include <functional>
#include <memory>

namespace plat {
class GameObject;
}
class ArmerBehavior;
class Ship;

struct FleetServices {
  // Which of a formation's cells to empty.
  struct Cell {
    std::int8_t bldType = 0;
    std::int8_t h = 0;
    std::int8_t l = 0;
    std::int8_t w = 0;
  };
  // --- Defence-layout editor -------------------------------------------------------
  // DefendEdit_View.inDefendEditMode.
  std::function<bool()> inDefendEditMode;
  // DefendEdit_Model.EditModeIndex (0 idle, 1 add, 2 edit, 3 move).
  std::function<std::int32_t()> editModeIndex;
  // DefendManager.EnterEditMode for a placed ship or guard.
  std::function<void(ArmerBehavior& unit)> enterEditMode;
  // Adds the OverLapWarning component to a unit placed in an editor.
  std::function<void(plat::GameObject& unit)> addOverLapWarning;

  // --- Saved formations ------------------------------------------------------------
  // FormatManager.GetFormation (bldType): when the formation and its cell (h, l, w)
  // exist, the cell gets ship type 0; whether it did.
  std::function<bool(const Cell& cell)> emptyFormationCell;

  // --- Owned ship stacks (shipyard) and the tactical weapon -------------------------
  // ShipFactoryManager.Ships: the player's owned stack of the ship type, or none.
  std::function<std::shared_ptr<Ship>(std::int8_t shipType)> ownedShip;
  // ShipFactoryManager.decrShip.
  std::function<void(std::int8_t shipType)> decrShip;
  // AmmoManager.battleUseAmmo is set: a tactical weapon is being aimed.
  std::function<bool()> tacticalWeaponAimed;
};

// The process's hooks.
FleetServices& fleetServices();

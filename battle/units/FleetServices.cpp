/*
 * Holds the one shared hook set and lists its hooks by name.
 */
#include "battle/units/FleetServices.h"

#include "core/WiringInventory.h"

FleetServices& fleetServices() {
  // Built on first call, so even static initialisers get a constructed set.
  static FleetServices services;
  return services;
}

CORVANE_HOOK_TABLE(FleetServices, "FleetServices", fleetServices(), inDefendEditMode, editModeIndex, enterEditMode, addOverLapWarning, emptyFormationCell, ownedShip, decrShip, tacticalWeaponAimed);

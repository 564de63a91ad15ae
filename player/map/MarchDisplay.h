#pragma once
// What the march records and the features below the map scene ask of the march
// display above them (strategy/map installs it when the map loads). Every entry
// may be empty. The map service's own calls of the display are SlgManager::hooks.
#include <cstdint>
#include <functional>
#include <memory>

class FleetMarch;

struct MarchDisplay {
  // Gets or makes the attack fleet's map model and refreshes its ship models.
  std::function<void(const std::shared_ptr<FleetMarch>&)> refreshAtkModel;
  // A leg has finished: the display ends the march's line (and a foreign march's arrow).
  std::function<void(const FleetMarch& march)> finishMarch;

  void RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) const;
};

MarchDisplay& marchDisplay();

// A unit taken off the map (SlgArmyMarch::RemoveFleet through the map service's
// hook), or without the display the record's part alone.
void RemoveFleetFromMap(std::int32_t uid, bool atk, bool addColonize);

// The model's part of a removal: the record leaves its table with its ticks
// unregistered; a colonize ship with addColonize goes back to the player's free
// stations. An unknown uid does nothing.
void RemoveMarchRecord(std::int32_t uid, bool atk, bool addColonize);

#pragma once
// What the map model and the features below the map scene ask of the march
// display above them (strategy/map installs it when the map loads). Every entry
// may be empty; the helpers below then do the model's part alone.
#include <cstdint>
#include <functional>
#include <memory>

class FleetMarch;

struct MarchDisplay {
  // Gets or makes the attack fleet's map model and refreshes its ship models.
  std::function<void(const std::shared_ptr<FleetMarch>&)> refreshAtkModel;
  // Hides the unit's scene objects, then drops the record (RemoveMarchRecord).
  std::function<void(std::int32_t uid, bool atk, bool addColonize)> removeFleet;
  // A leg has finished: the display ends the march's line (and a foreign march's arrow).
  std::function<void(const FleetMarch& march)> finishMarch;
  // The end cell of a finished leg checks its light (while the cell views exist).
  std::function<void(std::int32_t key)> checkLight;

  void RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) const;
  // The display's removal, or without a display the record's alone.
  void RemoveFleet(std::int32_t uid, bool atk, bool addColonize) const;
};

MarchDisplay& marchDisplay();

// The model's part of a removal: the record leaves its table with its ticks
// unregistered; a colonize ship with addColonize goes back to the player's free
// stations. An unknown uid does nothing.
void RemoveMarchRecord(std::int32_t uid, bool atk, bool addColonize);

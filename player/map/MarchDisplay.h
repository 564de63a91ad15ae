#pragma once
// What the march records and the features below the map scene ask of the march
// display above them, through the map's screens (MapView).
#include <cstdint>
#include <memory>

class FleetMarch;

// The attack fleet's map model made or refreshed; a null march does nothing.
void RefreshAtkModel(const std::shared_ptr<FleetMarch>& march);

// A unit taken off the map (the march display's RemoveFleet), or without the map's
// screens the record's part alone.
void RemoveFleetFromMap(std::int32_t uid, bool atk, bool addColonize);

// The model's part of a removal: the record leaves its table with its ticks
// unregistered; a colonize ship with addColonize goes back to the player's free
// stations. An unknown uid does nothing.
void RemoveMarchRecord(std::int32_t uid, bool atk, bool addColonize);

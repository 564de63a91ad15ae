#pragma once
// The shape in which a colonize station is shown and kept (the station record's enum).
// The record and the wire carry 0 (defend) or 1 (attack); the station model and its
// refinery animators use these values.
#include <cstdint>

#include "core/tables/rows/ColonizeStation.h"

using ShipState = ColonizeStation::ShipState;

// The shape a record's colonizeState names: 0 defend, anything else attack.
constexpr ShipState ShipStateOf(std::int32_t colonizeState) {
  return colonizeState == 0 ? ShipState::Defend : ShipState::Attack;
}

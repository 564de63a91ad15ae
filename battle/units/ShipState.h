#pragma once
// The shape in which a colonize station is shown and kept. The station record and the
// wire carry 0 (defend) or 1 (attack); the station model and its refinery animators use
// these values.
#include <cstdint>

enum class ShipState : std::int32_t { Defend = 0, Attack = 15 };

// The shape a record's colonizeState names: 0 defend, anything else attack.
constexpr ShipState ShipStateOf(std::int32_t colonizeState) {
  return colonizeState == 0 ? ShipState::Defend : ShipState::Attack;
}

#pragma once
// Attack-fleet records for the battle session's tests: formations on the default grid,
// bound to track 5 with ship type 1, in a fleet of uid 77.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "player/fleets/AtkFleet.h"
#include "player/fleets/CombatUnit.h"
#include "player/fleets/Formation.h"

namespace session_fakes {

struct FakeFormation : Formation {
  explicit FakeFormation(std::int32_t ships = 0) {
    bindBldType = 5;
    useShipType = 1;
    fleetCount = ships;
  }
  void put(int h, int l, int w, std::int8_t type) { Cell(h, l, w)->ShipType(type); }
};

struct FakeFleet : AtkFleet {
  FakeFleet() { uid = 77; }
  // The formation array, made on first use.
  std::vector<std::shared_ptr<Formation>>& array() {
    if (!formations) formations = std::make_shared<std::vector<std::shared_ptr<Formation>>>();
    return *formations;
  }
  void setArray(std::vector<std::shared_ptr<Formation>> list) { array() = std::move(list); }
  // The formation in slot index of the array.
  FakeFormation& at(std::size_t index) { return static_cast<FakeFormation&>(*array().at(index)); }
};

}  // namespace session_fakes

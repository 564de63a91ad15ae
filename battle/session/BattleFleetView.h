#pragma once
// What the battle scene reads and marks of an attack fleet and its formations. The fleet
// library adapts its own records to these views and installs the way to reach the
// session's attacker (BattleFleets), so the battle never depends on the fleet records.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

class AtkFleet;
class Blueprint;
class CombatUnit;
class Ship;
class ShipBehaviour;

// One formation of an attack fleet.
class BattleFormationView {
 public:
  virtual ~BattleFormationView() = default;

  // Layers, rows and columns of the grid.
  virtual std::int8_t H() const = 0;
  virtual std::int8_t L() const = 0;
  virtual std::int8_t W() const = 0;
  // The cell at [h, l, w], or null outside the grid.
  virtual std::shared_ptr<CombatUnit> Cell(int h, int l, int w) const = 0;
  // The build track the formation is bound to.
  virtual std::int8_t bindBldType() const = 0;
  // Cells whose ship type is above 0.
  virtual std::int32_t getUnitCount() const = 0;
  // Ships of the formation still to be sent.
  virtual std::int32_t fleetCount() const = 0;
  virtual bool IsMasterMode() const = 0;
  // The formation is being shown by a fleet group.
  virtual void setInBattle(bool inBattle) = 0;
  // Hands the formation the ships made for it.
  virtual void ResetShips(const std::vector<plat::Ref<ShipBehaviour>>& ships) = 0;
  // Its place in the fleet's formation list.
  virtual std::int32_t index() const = 0;
  // The ship type its cells carry.
  virtual std::int8_t useShipType() const = 0;
  // The ships made for it, in the order they were handed over.
  virtual const std::vector<plat::Ref<ShipBehaviour>>& ships() const = 0;
  // The blueprint equipped on it, or none.
  virtual std::shared_ptr<Blueprint> blueprint() const = 0;
  virtual void fleetCount(std::int32_t count) = 0;
};

// One attack fleet.
class BattleFleetView {
 public:
  virtual ~BattleFleetView() = default;

  virtual std::int32_t uid() const = 0;
  // Length of the formation array (0 when the fleet has none).
  virtual std::size_t formationCount() const = 0;
  // The formation in slot index, or null when the slot is empty or past the array.
  virtual std::shared_ptr<BattleFormationView> formation(std::size_t index) const = 0;
  // Replaces the formation array by the formations of the track map, in its order.
  virtual void rebuildFormations() = 0;
  // A copy of the fleet's ship under the key, or none (with the fleet's warning).
  virtual std::shared_ptr<Ship> getShip(std::int8_t key) const = 0;
};

// The session's fleets as views; the fleet library installs them.
struct BattleFleets {
  // The battle's sides (BattleManager.attacker and defender), or none.
  std::function<std::shared_ptr<BattleFleetView>()> attacker;
  std::function<std::shared_ptr<BattleFleetView>()> defender;
  // A view of any attack fleet (a supporter's), or none.
  std::function<std::shared_ptr<BattleFleetView>(const std::shared_ptr<AtkFleet>& fleet)> view;
};

BattleFleets& battleFleets();

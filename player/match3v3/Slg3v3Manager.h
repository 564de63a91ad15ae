#pragma once
// The least of the 3v3 manager: the player's 3v3 ships by ship type, asked for with
// 5501/20, and whether the 3v3 card pop-up is due. The ships reply's reader belongs to
// the 3v3 match; it hands what it read to SetShips. Main thread only.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Units.h"
#include "platform/containers/OrderedMap.h"

class Slg3v3Manager {
 public:
  using ShipTable = plat::OrderedMap<std::int8_t, std::shared_ptr<Ship>>;

  Slg3v3Manager() = delete;

  // The 3v3 card pop-up is due: set when the room waits for the game to begin.
  static inline bool needExtract = false;

  // The player's 3v3 ships (with their fitted blueprints), in the order read.
  static const ShipTable& Ships() { return ships_; }
  // Replaces the table, then announces E_Refresh3V3Ships.
  static void SetShips(ShipTable ships);
  // Asks for the 3v3 ships: 5501/20, no body, no waiting screen.
  static void GetShips();

  static void ResetForTests();

 private:
  static inline ShipTable ships_;
};

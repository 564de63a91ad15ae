#pragma once
// An attack formation: the ships of one ship type on a grid of H x L x W cells,
// bound to one transport track of the station. A formation is a shared record:
// replies re-read it in place, and every holder of the pointer sees the change.
// The rules that ask the shipyard (population, a full track) are the fleet's
// (fleet/formation/FormationRules.h). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/containers/OrderedMap.h"
#include "platform/core/Ref.h"
#include "player/fleets/CombatUnit.h"

namespace Corvane::Net {
class ByteBuffer;
}
class Blueprint;
class ShipBehaviour;

class Formation {
 public:
  // The default grid.
  static constexpr std::int8_t HIGHT = 3, LENGTH = 3, WIDTH = 3;

  // A 3 x 3 x 3 grid of empty cells.
  Formation();

  std::shared_ptr<Blueprint> useBluemap;
  std::int8_t useShipType = 0;
  std::string name;
  std::int8_t bindBldType = 0;
  bool inBattle = false;
  std::int32_t index = 0;
  std::int16_t remainPopulation = 0;
  std::int8_t L = LENGTH, W = WIDTH, H = HIGHT;
  // The cells in record order: h outermost, then l, then w. Cell(h, l, w) reaches one.
  std::vector<std::shared_ptr<CombatUnit>> units;
  std::int32_t totalShipCount = 0;
  std::int32_t remainShipCount = 0;
  std::vector<plat::Ref<ShipBehaviour>> m_ships;
  std::int32_t fleetCount = 0;

  // The cell at [h, l, w], or null outside the grid.
  std::shared_ptr<CombatUnit> Cell(int h, int l, int w) const;

  // Cells whose ship type is above 0.
  std::int32_t getUnitCount() const;
  // remainShipCount lowered by count, never below 0.
  void DecreseShip(std::uint8_t count);
  std::int32_t GetRemainShipCount() const { return remainShipCount; }
  bool IsMasterMode() const { return m_IsMasterMode; }
  void IsMasterMode(bool value) { m_IsMasterMode = value; }
  void ResetShips(const std::vector<plat::Ref<ShipBehaviour>>& ships);

  // Reads one formation record. The record is read whole into a scratch formation
  // and only then committed, so a record cut short, negative dimensions or more
  // cells than bytes left throw (EndOfDataError / BufferFormatError) and change nothing.
  Formation& bytesRead(Corvane::Net::ByteBuffer& buffer);

 private:
  bool m_IsMasterMode = false;
};

// Formations by track building type, in the order they were added.
using FormationMap = plat::OrderedMap<std::uint8_t, std::shared_ptr<Formation>>;

// The key of a formation in every map: its track.
inline std::uint8_t TrackKey(const Formation& formation) { return static_cast<std::uint8_t>(formation.bindBldType); }

// A formation list (int8 count, then the records), each formation with its list
// position as index. Read whole before anything is committed: on success `map` is
// replaced and, when given, `ordered` too; a cut record or a second formation of one
// track throws and leaves both as they were.
void ReadFormationList(Corvane::Net::ByteBuffer& buffer, FormationMap& map,
                       std::vector<std::shared_ptr<Formation>>* ordered = nullptr);

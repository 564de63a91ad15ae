/*
 * Turns a shared layout into a side with a filled station, and puts a side's station into the
 * battle. SharedSide takes the station row by its sid and runs the four add helpers, which all
 * write into that one station, while the ships' rows also go into the side by type.
 * SideStationFight hands the station and a ship look-up by type to ColonizeFightFactory and
 * returns the view of what was made.
 */
#include "battle/session/spawn/SharedStation.h"

#include <algorithm>
#include <cstdint>

#include "battle/session/station/ColonizeFight.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/Units.h"
#include "platform/core/Ref.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/CombatUnit.h"

namespace {

// Clamped before the cast, which would otherwise wrap: 300 becomes 255 and not 44, and -5 becomes
// 0.
std::uint8_t byteLevel(std::int32_t level) { return static_cast<std::uint8_t>(std::clamp(level, 0, 255)); }

void addShips(const SampleFactory& tables, const SharedLayout& layout, AtkFleet& side, ColonizeStation& station) {
  for (const SharedLayout::Unit& unit : layout.shipUnits) {
    std::shared_ptr<Ship> row = tables.shipSample.getInstance(unit.sid);
    if (!row) continue;
    row->equipLevel = byteLevel(unit.level);
    row->modelLevel(byteLevel(unit.modelLevel));
    station.fleets.push_back(std::make_shared<CombatUnit>(unit.uid, row->type, unit.position));
    // The cell above is given just the uid, type and position; the row with its levels is found
    // again by this type when the ship is made.
    side.ships.insert(row->type, row);
  }
}

void addTurrets(const SampleFactory& tables, const SharedLayout& layout, ColonizeStation& station) {
  for (const SharedLayout::Unit& unit : layout.turretUnits) {
    std::shared_ptr<Fort> fort = tables.fortSample.getInstance(unit.sid);
    if (!fort) continue;
    fort->uid = unit.uid;
    fort->index = unit.index;
    // Keyed by slot: a second turret on the same index would replace the first.
    station.forts->insert_or_assign(unit.index, fort);
  }
}

void addRefineries(const SampleFactory& tables, const SharedLayout& layout, ColonizeStation& station) {
  for (const SharedLayout::Unit& unit : layout.buildUnits) {
    auto refinery = std::dynamic_pointer_cast<RefineBuilding>(tables.buildingSample.getInstance(unit.sid));
    if (!refinery) continue;
    refinery->positionX = unit.position.x;
    refinery->positionY = unit.position.y;
    refinery->positionZ = unit.position.z;
    station.buildings.insert_or_assign(refinery->type, refinery);
  }
}

void addGuards(const SampleFactory& tables, const SharedLayout& layout, ColonizeStation& station) {
  for (const SharedLayout::Unit& unit : layout.guardUnits) {
    std::shared_ptr<GuardSatellite> guard = tables.guardSatelliteSample.getInstance(unit.sid);
    if (!guard) continue;
    guard->uid = unit.uid;
    guard->position(unit.position);
    station.guards.push_back(guard);
  }
}

}  // namespace

std::shared_ptr<AtkFleet> SharedSide(const SharedLayout& layout) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<ColonizeStation> station = tables ? tables->colonizeStation.getInstance(layout.coloSid) : nullptr;
  if (!station) return nullptr;
  station->m_skinSid = layout.skinSid;
  auto side = std::make_shared<AtkFleet>();
  // The side and the local pointer share one station object, so what the helpers add below shows
  // in the side too.
  side->guard = station;
  addShips(*tables, layout, *side, *station);
  addTurrets(*tables, layout, *station);
  addRefineries(*tables, layout, *station);
  addGuards(*tables, layout, *station);
  return side;
}

std::optional<StationFight> SideStationFight(const std::shared_ptr<AtkFleet>& side, bool attacker,
                                             plat::GameObject& parent, const plat::Vector3& point) {
  if (!side) return std::nullopt;
  // The look-up captures the shared pointer by value, so the side lives at least as long as any
  // copy of the function.
  ColonizeFightFactory::ShipOf shipOf = [side](std::int8_t key) { return side->getShip(key); };
  ColonizeFight* fight =
      ColonizeFightFactory::CreateForFight(side->guard, plat::Ref<plat::GameObject>(parent), point, shipOf, attacker);
  if (!fight) return std::nullopt;
  return fight->View();
}

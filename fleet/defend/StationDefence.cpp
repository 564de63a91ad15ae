/*
 * Keeps what is placed around each station, one record per station uid, and fills it from layout
 * messages. Defence hands out the record that the readers write and RefreshPopNum sums up. The
 * readers build their units in local lists and store them only when the whole message has passed,
 * so a refused message changes nothing. They do not recount the population, so RefreshPopNum has
 * to follow for the totals to match.
 */
#include "fleet/defend/StationDefence.h"

#include <cmath>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/units/CombatUnit.h"
#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "proto/saveColoFormation.pb.h"

namespace {

std::map<std::int32_t, StationDefenceRecord>& records() {
  static std::map<std::int32_t, StationDefenceRecord> all;
  return all;
}

}  // namespace

// A station without a record gets an empty one on first use. Map entries stay in place as others
// are added, so the reference holds until ResetDefences.
StationDefenceRecord& Defence(const ColonizeStation& station) { return records()[station.uid]; }

void ResetDefences() { records().clear(); }

namespace station_defence {

namespace {

template <class Position>
bool finite(const Position& p) {
  return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

bool readShips(const google::protobuf::RepeatedPtrField<Proto::DefendObjPosInfo>& records,
               std::vector<std::shared_ptr<CombatUnit>>& out) {
  for (const Proto::DefendObjPosInfo& r : records) {
    if (!finite(r)) {
      KestrionDebug::LogError(fmt::format("defend ship {} has a position that is not finite", r.uid()));
      return false;
    }
  }
  // Units are made only once every position has passed, so out stays empty on failure.
  for (const Proto::DefendObjPosInfo& r : records) out.push_back(std::make_shared<CombatUnit>(r));
  return true;
}

}  // namespace

// The yard's row wins over the configuration tables; a type that neither knows costs 0.
std::int32_t ShipNeedPop(std::int8_t shipType) {
  if (ShipFactoryManager* yard = ShipFactoryManager::Find()) {
    auto it = yard->Ships()->find(shipType);
    if (it != yard->Ships()->end() && it->second) return it->second->needPop;
  }
  if (auto tables = SampleFactoryComponent::Tables()) {
    for (const Ship& row : tables->shipSample) {
      if (row.type == shipType) return row.needPop;
    }
  }
  return 0;
}

void RefreshPopNum(ColonizeStation& station) {
  std::int32_t forts = 0;
  for (const auto& fort : Defence(station).forts) forts += fort ? fort->needPop : 0;
  // Turrets count in both numbers: turrets of 2 and 3, a ship of 4 and a guard of 6 give 5 for
  // forts and 15 in all.
  std::int32_t total = forts;
  for (const auto& unit : Defence(station).fleets) total += unit ? ShipNeedPop(unit->ShipType()) : 0;
  for (const auto& guard : Defence(station).guards) total += guard ? guard->needPop : 0;
  Defence(station).currentFortPopNum = forts;
  Defence(station).currentPopNum = total;
}

bool BytesReadDefendViewByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION& message) {
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  if (!readShips(message.defend_ship(), fleets)) return false;
  // Refinery positions go straight into the station's buildings later, so they are checked before
  // anything is stored.
  for (const Proto::DefendObjPosInfo& r : message.defend_refine()) {
    if (!finite(r)) {
      KestrionDebug::LogError(fmt::format("defend refinery {} has a position that is not finite", r.type()));
      return false;
    }
  }
  std::vector<std::shared_ptr<OwnedFort>> forts;
  for (const Proto::DefendFortPosInfo& r : message.defend_fort()) {
    auto fort = MakeOwnedFort(static_cast<std::int16_t>(r.sid()));
    if (!fort) {
      KestrionDebug::LogError(fmt::format("fort is null ,sid:{}", r.sid()));
      return false;
    }
    fort->index = static_cast<std::int8_t>(r.index());
    fort->uid = r.uid();
    forts.push_back(std::move(fort));
  }
  std::vector<std::shared_ptr<OwnedGuard>> guards;
  for (const Proto::DefendObj& r : message.defend_guard()) {
    auto guard = MakeOwnedGuard(static_cast<std::int16_t>(r.sid()));
    if (!guard || !finite(r)) {
      KestrionDebug::LogError(fmt::format("guard is null ,sid:{}", r.sid()));
      return false;
    }
    guard->uid = r.uid();
    guard->colonizeUid = station.uid;
    guard->positionX = r.x();
    guard->positionY = r.y();
    guard->positionZ = r.z();
    guards.push_back(std::move(guard));
  }
  Defence(station).fleets = std::move(fleets);
  for (auto& [key, refine] : station.buildings) {
    if (!refine) continue;
    for (const Proto::DefendObjPosInfo& r : message.defend_refine()) {
      // Matching is by type: each building of that type takes the position, the last record wins
      // when several share a type, and a building without a record stays where it was.
      if (r.type() != refine->type) continue;
      refine->positionX = r.x();
      refine->positionY = r.y();
      refine->positionZ = r.z();
    }
  }
  Defence(station).forts = std::move(forts);
  Defence(station).guards = std::move(guards);
  return true;
}

// Replaces the ships only; turrets, guards and refineries keep their state, and an empty list
// clears the ships.
bool BytesReadFleetsByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_FILL_ALL_COLO_FORMATION& message) {
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  if (!readShips(message.defend_ship(), fleets)) return false;
  Defence(station).fleets = std::move(fleets);
  return true;
}

}  // namespace station_defence

/*
 * Turns two defence layout messages into changes of a station. Ships are checked and built by one
 * shared helper. The switch reader then checks refinery positions and builds turrets and guards in
 * local containers, and the fill reader replaces the ships alone. Moves into the station start
 * after the last check that can return false, so a refused message leaves the old layout whole.
 */
#include "fleet/defend/StationLayoutReaders.h"

#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "base/guards/OwnedUnits.h"
#include "core/KestrionDebug.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/WireValues.h"
#include "player/fleets/CombatUnit.h"
#include "proto/saveColoFormation.pb.h"

namespace {

// A template because guards arrive as a different message type from ships and refineries. One NaN
// or infinite coordinate fails the whole position.
template <class Position>
bool finitePosition(const Position& p) {
  return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

bool readLayoutShips(const google::protobuf::RepeatedPtrField<Proto::DefendObjPosInfo>& records,
                     std::vector<std::shared_ptr<CombatUnit>>& out) {
  // All positions are checked before the first unit is built, so out gains nothing when the result
  // is false.
  for (const Proto::DefendObjPosInfo& r : records) {
    if (!finitePosition(r)) {
      KestrionDebug::LogError(fmt::format("defend ship {} has a position that is not finite", r.uid()));
      return false;
    }
  }
  for (const Proto::DefendObjPosInfo& r : records) out.push_back(std::make_shared<CombatUnit>(r));
  return true;
}

}  // namespace

bool BytesReadDefendViewByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION& message) {
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  if (!readLayoutShips(message.defend_ship(), fleets)) return false;
  for (const Proto::DefendObjPosInfo& r : message.defend_refine()) {
    if (!finitePosition(r)) {
      KestrionDebug::LogError(fmt::format("defend refinery {} has a position that is not finite", r.type()));
      return false;
    }
  }
  ColonizeStation::FortMap forts;
  for (const Proto::DefendFortPosInfo& r : message.defend_fort()) {
    const auto sid = fleet_wire::RowId(r.sid(), "layout turret");
    auto fort = sid ? MakeOwnedFort(*sid) : nullptr;
    if (!fort) {
      KestrionDebug::LogError(fmt::format("fort is null ,sid:{}", r.sid()));
      return false;
    }
    // A slot must fit a signed byte: 200 is refused here, where a plain cast would turn it into
    // -56 and file the turret under a wrong slot.
    const auto slot = fleet_wire::Fitting<std::int8_t>(r.index(), "layout turret slot");
    if (!slot) return false;
    fort->index = *slot;
    fort->uid = r.uid();
    // The insert doubles as the duplicate check: a second turret in a taken slot rejects the whole
    // message.
    if (!forts.insert(fort->index, fort)) {
      KestrionDebug::LogError(fmt::format("defend layout names turret slot {} twice", r.index()));
      return false;
    }
  }
  std::vector<std::shared_ptr<GuardSatellite>> guards;
  for (const Proto::DefendObj& r : message.defend_guard()) {
    const auto sid = fleet_wire::RowId(r.sid(), "layout guard");
    auto guard = sid ? MakeOwnedGuard(*sid) : nullptr;
    if (!guard || !finitePosition(r)) {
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
  station.fleets = std::move(fleets);
  // Refineries are matched by type, not by uid. One without a record keeps its old position, and
  // if two records name the same type the later one wins, since the inner loop runs to its end.
  for (const auto& refine : station.buildings.values()) {
    if (!refine) continue;
    for (const Proto::DefendObjPosInfo& r : message.defend_refine()) {
      if (r.type() != refine->type) continue;
      refine->colonizeShipUid = station.uid;
      refine->positionX = r.x();
      refine->positionY = r.y();
      refine->positionZ = r.z();
    }
  }
  // In place: the deployment stage may hold the same turret map.
  *station.forts = std::move(forts);
  station.guards = std::move(guards);
  return true;
}

bool BytesReadFleetsByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_FILL_ALL_COLO_FORMATION& message) {
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  if (!readLayoutShips(message.defend_ship(), fleets)) return false;
  station.fleets = std::move(fleets);
  return true;
}

/*
 * Applies a new defence shape to a station in two stages. Every position of the three lists is
 * checked first, and only then are the fleet, the refineries and the guards changed, in that
 * order.
 */
#include "strategy/colonize/StationShape.h"

#include <cmath>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "player/fleets/CombatUnit.h"
#include "proto/saveColoFormation.pb.h"

namespace {

// Works for both entry types, which share x, y, z and uid. It stops at the first bad entry, so one
// log line names one culprit; an empty list passes.
template <class Entries>
bool allFinite(const Entries& entries, const char* what) {
  for (const auto& e : entries) {
    if (!std::isfinite(e.x()) || !std::isfinite(e.y()) || !std::isfinite(e.z())) {
      KestrionDebug::LogError(fmt::format("shape change: a {} position of {} is not a number", what, e.uid()));
      return false;
    }
  }
  return true;
}

}  // namespace

bool ByteChangeColoShipState(ColonizeStation& station,
                             const google::protobuf::RepeatedPtrField<Proto::DefendObjPosInfo>& defendShip,
                             const google::protobuf::RepeatedPtrField<Proto::DefendObjPosInfo>& defendRefine,
                             const google::protobuf::RepeatedPtrField<Proto::DefendObj>& defendGuard) {
  // Must stay ahead of the clears below: a refusal after them would leave the station without its
  // fleet and guards.
  if (!allFinite(defendShip, "ship") || !allFinite(defendRefine, "refinery") || !allFinite(defendGuard, "guard")) {
    return false;
  }
  station.fleets.clear();
  station.guards.clear();
  for (const Proto::DefendObjPosInfo& ship : defendShip) station.fleets.push_back(std::make_shared<CombatUnit>(ship));
  for (const Proto::DefendObjPosInfo& place : defendRefine) {
    // Refineries are matched by type, not by uid, and the search does not stop at a match: several
    // of one type all take the place. A type the station lacks moves nothing.
    for (const auto& refine : station.buildings.values()) {
      if (!refine || refine->type != place.type()) continue;
      refine->colonizeShipUid = station.uid;
      refine->positionX = place.x();
      refine->positionY = place.y();
      refine->positionZ = place.z();
    }
  }
  auto tables = SampleFactoryComponent::Tables();
  for (const Proto::DefendObj& entry : defendGuard) {
    const auto sid = static_cast<std::int16_t>(entry.sid());
    auto guard = tables ? tables->guardSatelliteSample.getInstance(sid) : nullptr;
    // The comparison catches ids that do not fit 16 bits: 65537 narrows to 1 and could otherwise
    // fetch row 1.
    if (!guard || entry.sid() != sid) {
      KestrionDebug::LogError(fmt::format("服务器发送守卫sid错误，sid={}", entry.sid()));
      break;
    }
    guard->uid = entry.uid();
    guard->position({entry.x(), entry.y(), entry.z()});
    station.guards.push_back(std::move(guard));
  }
  return true;
}

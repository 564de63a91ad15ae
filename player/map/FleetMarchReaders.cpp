// FleetMarch from the map schema's records: a foreign leg, an own attack
// fleet, an own colonize ship.
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"

// The negated start_time puts an unstarted leg below zero: start_time 30 with total_time 120 gives
// pastTime -30, 150 short of the total. A start_time of -30 gives 30 already elapsed.
FleetMarch::FleetMarch(const Proto::SlgMarch& march) {
  ftype() = kOther;
  starX = march.start_x();
  starY = march.start_y();
  endX = march.end_x();
  endY = march.end_y();
  pastTime() = -static_cast<float>(march.start_time());
  totalTime() = march.total_time();
  curState(1);
  isOther() = true;
  otherName = march.march_id();
  rolename = march.role_name();
  corpsID = march.corps_id();
  // Without an underscore find gives npos and substr keeps the whole id; "12_7" gives "12".
  if (!otherName.empty()) userName = otherName.substr(0, otherName.find('_'));
}

void FleetMarch::ReadProtoMarth(const Proto::SlgMarch& march) {
  starX = march.start_x();
  starY = march.start_y();
  endX = march.end_x();
  endY = march.end_y();
  totalTime() = march.total_time();
  pastTime() = -static_cast<float>(march.start_time());
  corpsID = Slg::instance().selfCorpsID;
}

void FleetMarch::ReadProtoFormation(const Proto::SlgFormation& formation) {
  corpsID = formation.corps_id();
  fname = "0" + std::to_string(formation.show_id());
  if (formation.has_march()) {
    ReadProtoMarth(formation.march());
  } else {
    starX = formation.x();
    starY = formation.y();
    corpsID = Slg::instance().selfCorpsID;
  }
  stateFromLeg();
}

void FleetMarch::ReadProtoColon(const Proto::SlgColonizeStation& colon) {
  const Slg& slg = Slg::instance();
  corpsID = colon.corps_id();
  fname = "0" + std::to_string(colon.show_id());
  state = colon.state();
  if (colon.has_march()) {
    ReadProtoMarth(colon.march());
  } else {
    // Start and end share the station's cell, so endKey() below names where it stands.
    starX = endX = colon.x();
    starY = endY = colon.y();
    corpsID = slg.selfCorpsID;
  }
  // Time left on the leg outranks the state the record sent. A fresh clock holds 0 and 0, so a
  // station without a march falls through to the checks of its cell.
  if (pastTime() < static_cast<float>(totalTime())) {
    state = 1;
    return;
  }
  if (starX == slg.basePosition.m_x && starY == slg.basePosition.m_y) {
    state = 0;
    return;
  }
  const std::int32_t end = endKey();
  if (const auto* fortress = slg.slgFortress.find(end); fortress && *fortress) {
    // A fortress of another corps on a cell that is not the player's leaves the state as the
    // record sent it.
    if ((*fortress)->corpsId == slg.selfCorpsID || slg.GridIsSelf(end)) state = 0;
    return;
  }
  state = slg.CanGetMetrail(end) ? 2 : 0;
}

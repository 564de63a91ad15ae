#pragma once
// The message of a 4009 march reply: an attack fleet's leg from one cell to another,
// moveTime seconds into a leg of needTime seconds.
#include <cstdint>

#include "player/map/FleetMarch.h"
#include "player/map/GridPostion.h"
#include "proto/SlgClient.pb.h"

namespace testing_support {

inline Proto::LOGIC_CLIENT_SLG_MARCH marchLeg(std::int32_t uid, GridPostion from, GridPostion to, std::int32_t moveTime,
                                              std::int32_t needTime, bool starMoving = false) {
  Proto::LOGIC_CLIENT_SLG_MARCH m;
  m.mutable_resultinfo()->set_is_success(true);
  m.set_uid(uid);
  m.set_formation_type(FleetMarch::kAttack);
  m.set_x(from.m_x);
  m.set_y(from.m_y);
  m.set_endx(to.m_x);
  m.set_endy(to.m_y);
  m.set_move_time(moveTime);
  m.set_need_time(needTime);
  m.set_is_star_moving(starMoving);
  return m;
}

}  // namespace testing_support

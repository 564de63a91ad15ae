/*
 * Copies one server layout message into the object, narrowing its type to eight bits.
 */
#include "fleet/defend/ColFormationInfo.h"

#include "proto/saveColoFormation.pb.h"

void ColFormationInfo::Refresh(const Proto::ColoFormationInfo& info) {
  m_index = info.index();
  m_name = info.name();
  m_type = static_cast<std::int8_t>(info.colo_type());
}

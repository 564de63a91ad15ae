#include "player/PlayerTimers.h"

#include <fmt/format.h>

#include "core/timer/TimeEventManager.h"

void StopTimer(const std::shared_ptr<TimeEvent>& event) {
  if (event) TimeEventManager::Instance().removeTimeEvent(event);
}

std::string RefineShipUpEvent::MakeKey(std::int32_t colonizeUid, std::int8_t buildingType, std::int32_t refineShipUid) {
  return fmt::format("{}_{}_{}", colonizeUid, buildingType, refineShipUid);
}

std::string RefineShipUpEvent::key() const { return MakeKey(colonizeUid, buildingType, refineShipUid); }

std::shared_ptr<EnergyBuyEvent> EnergyBuyEvent::Read(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<EnergyBuyEvent>();
  event->buyCount = buffer.readByte_();
  event->bytesRead(buffer);
  return event;
}

#include "base/shipyard/FlagshipRepairEvent.h"

#include "net/ByteBuffer.h"

FlagshipRepairEvent::FlagshipRepairEvent(std::int8_t type, RequestSender sender)
    : shipType(type), sender_(std::move(sender)) {
  // Through the fired event itself, so a copy of the timer reports its own type.
  timeOverActionWithParm = [](TimeEvent& event) { static_cast<FlagshipRepairEvent&>(event).SendOver(); };
}

void FlagshipRepairEvent::SendOver() const {
  if (!sender_) return;
  // A request carries its ids ahead of the body; the report is not watched.
  Corvane::Net::ByteBuffer payload;
  payload.writeShort(kMainId);
  payload.writeByte(static_cast<std::int8_t>(kSubId));
  payload.writeByte(shipType);
  sender_(payload, 0, 0);
}

#pragma once
// A flagship repair timer (read as the ship type, then the common timer record,
// Ship::readRepair). When it ends it reports the repaired flagship (request 3009/24 with the ship type).
#include <cstdint>
#include <memory>

#include "core/timer/TimeEvent.h"
#include "player/CommonRequests.h"

class FlagshipRepairEvent : public TimeEvent {
 public:
  static constexpr std::int16_t kMainId = 3009;
  static constexpr std::int32_t kSubId = 24;

  // The end report goes through the sender; an empty sender drops it.
  FlagshipRepairEvent(std::int8_t shipType, RequestSender sender);

  std::int8_t shipType = 0;

 private:
  void SendOver() const;

  RequestSender sender_;
};

/*
 * Holds the untemplated part of the unit jobs: progress, record reading and stopping a countdown.
 */
#include "base/turrets/UnitJobs.h"

#include "core/timer/TimeEventManager.h"

float UnitJobEvent::Progress() {
  if (isOver()) return 1.0f;
  return getPercent();
}

UnitJobRecord ReadUnitJobRecord(Corvane::Net::ByteBuffer& b, bool withSid) {
  UnitJobRecord r;
  // Upgrade records carry no sid, so it stays 0.
  if (withSid) r.sid = b.readShort();
  r.uid = b.readInt();
  r.remain = b.readInt();
  r.total = b.readInt();
  return r;
}

void StopUnitJob(const std::shared_ptr<TimeEvent>& event) {
  if (event) TimeEventManager::Instance().removeTimeEvent(event);
}

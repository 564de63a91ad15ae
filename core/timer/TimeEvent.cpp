/*
 * Keeps a countdown as an absolute end time on the timerNow clock and derives the time left and
 * the elapsed fraction from it. Setting the time left has no effect on a running countdown until
 * startup turns it into a new end time and lists it with TimeEventManager, whose scan runs the
 * actions.
 */
#include "core/timer/TimeEvent.h"

#include <typeinfo>
#include <utility>

#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/core/Diagnostics.h"

float TimeEvent::RemainTime() {
  remainTime = std::max(endTime - timerNow(), 0.0f);
  return remainTime;
}

void TimeEvent::RemainTime(float seconds) { remainTime = seconds; }

void TimeEvent::startup() {
  // Taken first, so that a countdown without a shared owner throws before its times change.
  std::shared_ptr<TimeEvent> self = shared_from_this();
  startTime = timerNow();
  endTime = startTime + remainTime;
  TimeEventManager::Instance().addTimeEvent(std::move(self));
}

float TimeEvent::fractionWithLeft(float left) const {
  // A countdown without a whole duration has no fraction to show; the division would give NaN.
  if (allTime == 0.0f) return 0.0f;
  // With allTime 100 and 25 seconds left this gives 0.75.
  return (allTime - left) / allTime;
}

float TimeEvent::getPercent() {
  if (endTime == 0.0f || startTime == 0.0f) return 0.0f;
  remainTime = std::max(endTime - timerNow(), 0.0f);
  return fractionWithLeft(remainTime);
}

float TimeEvent::getPercent(float deltaTime) const {
  if (endTime == 0.0f || startTime == 0.0f) return 0.0f;
  return fractionWithLeft(std::max(endTime - timerNow() + deltaTime, 0.0f));
}

bool TimeEvent::isOver() {
  if (endTime == 0.0f) return false;
  if (timerNow() < endTime) return false;
  remainTime = 0.0f;
  return true;
}

// A resumed countdown passes both numbers: timer 30 of alltime 120 starts at 0.75 elapsed.
TimeEvent& TimeEvent::InitEvent(std::int32_t timer, std::int32_t alltime) {
  remainTime = static_cast<float>(timer);
  allTime = static_cast<float>(alltime);
  startup();
  return *this;
}

std::string TimeEvent::className() const { return plat::typeName(typeid(*this)); }

DelyEvent::DelyEvent(float delySec, std::function<void()> callBack) {
  RemainTime(delySec);
  timeOverAction = std::move(callBack);
}

DelyEvent::DelyEvent(float delySec, std::int32_t cacheInt, std::function<void(TimeEvent&)> callBack)
    : m_cacheInt(cacheInt) {
  RemainTime(delySec);
  timeOverActionWithParm = std::move(callBack);
}

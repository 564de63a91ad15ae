#pragma once
// A countdown of the timer service: building and production times, shields,
// cooldowns and every deferred step of the screens. Times are seconds of real
// time since start (timerNow). A countdown is made with std::make_shared
// (startup lists it by shared ownership, so it stays valid for every holder
// after it fired or was cancelled); feature countdowns derive from it.
//
// States: made (endTime 0, never fires), running (started and listed), fired
// (taken off the list by the scan, remainTime 0, actions run once per listed
// occurrence) or cancelled (removed or dropped; actions not run). A fired or
// cancelled countdown may be started again after a new time left is set.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TimeEvent : public std::enable_shared_from_this<TimeEvent> {
 public:
  TimeEvent() = default;
  TimeEvent(const TimeEvent&) = default;
  TimeEvent& operator=(const TimeEvent&) = default;
  virtual ~TimeEvent() = default;

  float remainTime = 0.0f;
  // The whole duration, the base of the elapsed fraction; larger than the time
  // left when the countdown resumes one that began earlier.
  float allTime = 0.0f;
  float startTime = 0.0f;
  // 0 until started.
  float endTime = 0.0f;
  std::function<void()> timeOverAction;
  std::function<void(TimeEvent&)> timeOverActionWithParm;

  // Seconds left, never below 0; also stored in remainTime (0 before the first start).
  float RemainTime();
  // Sets the time left only; the end time stays until the next start.
  void RemainTime(float seconds);

  // Counts remainTime from now and appends the countdown to the service's list.
  // Throws std::bad_weak_ptr on a countdown that no shared_ptr owns.
  void startup();

  // The elapsed fraction of allTime; 0 before the first start and for a
  // countdown without a whole duration (allTime 0).
  float getPercent();
  // The fraction as it stood deltaTime seconds before now; stores nothing.
  float getPercent(float deltaTime) const;
  // Now is at or past a set end time (remainTime then becomes 0). The
  // countdown stays listed until the scan takes it.
  bool isOver();

  // Sets the time left and the whole duration (whole seconds) and starts.
  virtual TimeEvent& InitEvent(std::int32_t timer, std::int32_t alltime);

  // Reads the time left and then the whole duration, each a 32-bit signed
  // integer of whole seconds, from a wire buffer (readInt), and starts. A
  // derived countdown reads its own fields in its own bytesRead and ends in
  // this one. A template so that core needs nothing of the network layer.
  template <class Buffer>
  TimeEvent& bytesRead(Buffer& buffer) {
    const std::int32_t timer = buffer.readInt();
    const std::int32_t alltime = buffer.readInt();
    return InitEvent(timer, alltime);
  }

  // The countdown's own class name, for reports ("DelyEvent").
  std::string className() const;

 private:
  float fractionWithLeft(float left) const;
};

// The short form that runs one action after a delay; neither constructor sets
// allTime or starts the countdown.
class DelyEvent : public TimeEvent {
 public:
  DelyEvent(float delySec, std::function<void()> callBack);
  DelyEvent(float delySec, std::int32_t cacheInt, std::function<void(TimeEvent&)> callBack);

  // Carried for the second action, which reads it back from the countdown it receives.
  std::int32_t m_cacheInt = 0;
};

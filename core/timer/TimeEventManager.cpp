/*
 * Keeps the list of running countdowns and fires those whose end time has come. Starting a
 * countdown appends it here; scan later takes it off and hands it to fire, which runs its actions
 * and passes exceptions to report. The lock has to be recursive, because actions run while scan
 * holds it and may start or cancel countdowns themselves.
 */
#include "core/timer/TimeEventManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/timer/TimerClock.h"

void TimeEventManager::addTimeEvent(std::shared_ptr<TimeEvent> event) {
  std::lock_guard guard(lock_);
  events.push_back(std::move(event));
}

void TimeEventManager::removeTimeEvent(const std::shared_ptr<TimeEvent>& event) {
  if (!event) return;
  std::lock_guard guard(lock_);
  auto it = std::find(events.begin(), events.end(), event);
  if (it != events.end()) events.erase(it);
}

std::shared_ptr<DelyEvent> TimeEventManager::DelyAction(float delySec, std::function<void()> callBack) {
  std::lock_guard guard(lock_);
  auto event = std::make_shared<DelyEvent>(delySec, std::move(callBack));
  // startup calls addTimeEvent, which takes the lock a second time on this thread.
  event->startup();
  return event;
}

// Returns no handle, so the list holds the countdown; the action receives it as its argument and
// can read m_cacheInt from it.
void TimeEventManager::DelyAction(float delySec, std::int32_t cacheInt, std::function<void(TimeEvent&)> callBack) {
  std::lock_guard guard(lock_);
  auto event = std::make_shared<DelyEvent>(delySec, cacheInt, std::move(callBack));
  event->startup();
}

void TimeEventManager::Release() { events.clear(); }

plat::Routine TimeEventManager::timer() {
  for (;;) {
    // Held through the pass and the wait; released for the moment between
    // resumption and the next pass.
    std::unique_lock hold(lock_);
    scan();
    co_await plat::WaitForSeconds{SEC};
  }
}

void TimeEventManager::scan() {
  std::lock_guard guard(lock_);
  std::size_t position = 0;
  // The size is read again at each step, since actions can append to the list or empty it through
  // Release.
  while (position < events.size()) {
    // This copy keeps the countdown alive once it is erased, until its actions have returned.
    std::shared_ptr<TimeEvent> event = events[position];
    if (event->endTime != 0.0f && timerNow() >= event->endTime) {
      event->remainTime = 0.0f;
      // Taken off, with remainTime already cleared, before the actions run, so an action may set a
      // new time and start the same countdown again without that being undone here.
      events.erase(std::find(events.begin(), events.end(), event));
      fire(event);
      // The countdown behind it has moved up into this position.
    } else {
      ++position;
    }
  }
}

void TimeEventManager::fire(const std::shared_ptr<TimeEvent>& event) {
  // Restores the previous firing_ even when an action throws, so a scan called from inside an
  // action leaves the outer firing visible again.
  struct Firing {
    const TimeEvent*& firing;
    const TimeEvent* outer;
    Firing(const TimeEvent*& at, const TimeEvent* event) : firing(at), outer(at) { at = event; }
    ~Firing() { firing = outer; }
  } firing(firing_, event.get());
  try {
    // Copies, so that an action may replace the countdown's actions while it runs.
    if (std::function<void()> action = event->timeOverAction) action();
    if (std::function<void(TimeEvent&)> action = event->timeOverActionWithParm) action(*event);
  } catch (const std::exception& e) {
    report(*event, e.what());
  } catch (...) {
    report(*event, "unknown error");
  }
}

void TimeEventManager::report(const TimeEvent& event, const std::string& message) {
  std::string condition = "TimeEvent err" + event.className() + message;
  // A reporter that throws must not end the pass, so its failure falls back to the engine log.
  try {
    if (errorReport_) {
      errorReport_(condition, std::string(), plat::LogLevel::Exception);
    } else {
      plat::log::exception(condition);
    }
  } catch (...) {
    plat::log::exception(condition);
  }
}

std::size_t TimeEventManager::count() const {
  std::lock_guard guard(lock_);
  return events.size();
}

std::vector<std::shared_ptr<TimeEvent>> TimeEventManager::listed() const {
  std::lock_guard guard(lock_);
  return events;
}

bool TimeEventManager::contains(const TimeEvent& event) const {
  std::lock_guard guard(lock_);
  // Compares identity, not field values: a copy of a listed countdown is not found.
  return std::any_of(events.begin(), events.end(), [&](const auto& listed) { return listed.get() == &event; });
}

void TimeEventManager::setErrorReport(ErrorReport report) { errorReport_ = std::move(report); }

#pragma once
// The timer service: one list of running countdowns, scanned every 0.1 s of
// game time by a routine that the boot starts on its long-lived component.
// A pass fires, in list order, every countdown whose end time (real time) has
// come: it takes the countdown off the list, then runs its actions. Main
// thread only.
//
// The list's lock is re-entrant and the scan holds it through each pass and
// the wait after it, so actions (which run inside the pass) may start and
// cancel countdowns; a countdown started by an action is examined later in
// the same pass. A failing action skips that countdown's other action, is
// reported as "TimeEvent err<class><message>", and the pass goes on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/timer/TimeEvent.h"
#include "platform/core/Routine.h"
#include "platform/log/Log.h"

class TimeEventManager : public Singleton<TimeEventManager> {
 public:
  // Seconds of game time between two passes.
  static constexpr float SEC = 0.1f;

  using ErrorReport = std::function<void(const std::string& condition, const std::string& stackTrace, plat::LogLevel level)>;

  // Appends without any test (a countdown may be listed more than once).
  void addTimeEvent(std::shared_ptr<TimeEvent> event);
  // Removes the first occurrence; an absent or unlisted countdown does
  // nothing. Its fields stay and its actions do not run.
  void removeTimeEvent(const std::shared_ptr<TimeEvent>& event);
  // Starts a countdown that runs the action after the delay; keep it to cancel it.
  std::shared_ptr<DelyEvent> DelyAction(float delySec, std::function<void()> callBack);
  void DelyAction(float delySec, std::int32_t cacheInt, std::function<void(TimeEvent&)> callBack);
  // Drops every countdown unfired (the login reply, the way back to "login").
  // Called from inside an action it ends the pass; the scan goes on.
  void Release() override;

  // The scan, for the boot to start once on its long-lived component.
  plat::Routine timer();
  // One pass over the list.
  void scan();

  // The countdown whose actions are running; null outside a firing.
  const TimeEvent* firing() const { return firing_; }

  std::size_t count() const;
  bool contains(const TimeEvent& event) const;
  // The countdowns listed now, copied (for a watcher of which come and go).
  std::vector<std::shared_ptr<TimeEvent>> listed() const;

  // Where failing actions are reported (the error reporter); by default the
  // engine log at the exception level. An empty function restores that.
  void setErrorReport(ErrorReport report);

 private:
  friend class Singleton<TimeEventManager>;
  TimeEventManager() = default;
  void fire(const std::shared_ptr<TimeEvent>& event);
  void report(const TimeEvent& event, const std::string& message);

  std::vector<std::shared_ptr<TimeEvent>> events;
  mutable std::recursive_mutex lock_;
  ErrorReport errorReport_;
  const TimeEvent* firing_ = nullptr;
};

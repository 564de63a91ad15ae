#pragma once
// A delayed action of the timer service that its holder owns: starting another or
// dropping the holder cancels the one still waiting, so no action outlives the object
// it acts on. Main thread only.
#include <functional>
#include <memory>

#include "core/timer/TimeEventManager.h"

class PendingDelay {
 public:
  PendingDelay() = default;
  PendingDelay(const PendingDelay&) = delete;
  PendingDelay& operator=(const PendingDelay&) = delete;
  ~PendingDelay() { cancel(); }

  // Cancels the waiting action, then starts this one.
  void start(float seconds, std::function<void()> action) {
    cancel();
    event_ = TimeEventManager::Instance().DelyAction(seconds, std::move(action));
  }
  void cancel() {
    if (event_) TimeEventManager::Instance().removeTimeEvent(event_);
    event_.reset();
  }

 private:
  std::shared_ptr<DelyEvent> event_;
};

#pragma once
// What the overlay does with the waiting screen: makes its pop-up on first
// use, shows it for a watched request or a lost line, and hides it.
#include <functional>
#include <memory>

#include "net/waiting/ServerWait_View.h"

class ServerWaitOverlay {
 public:
  using PopupFactory = std::function<std::unique_ptr<ServerWaitPopup>()>;

  ServerWaitOverlay(PopupFactory makePopup, ServerWaitHooks hooks);
  ServerWaitOverlay(const ServerWaitOverlay&) = delete;
  ServerWaitOverlay& operator=(const ServerWaitOverlay&) = delete;

  void PopServerWaiting(bool dropLine);
  // Does nothing unless the pop-up exists and is active.
  void HideServerWaiting();
  bool IsShowServerWaiting() const;
  // Once per frame: the screen's timers.
  void Tick();

  // Null before first use.
  ServerWaitPopup* popup() const { return popup_.get(); }
  ServerWait_View* view() const { return view_.get(); }

 private:
  PopupFactory makePopup_;
  ServerWaitHooks hooks_;
  // Declared after the pop-up it refers to, so it is destroyed first.
  std::unique_ptr<ServerWaitPopup> popup_;
  std::unique_ptr<ServerWait_View> view_;
};

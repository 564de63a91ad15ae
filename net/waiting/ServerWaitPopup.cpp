#include "net/waiting/ServerWaitPopup.h"

void HeadlessServerWaitPopup::PressClose() {
  if (!showsDropLine() || !close_) return;
  auto action = close_;  // the action may replace the popup's own
  action();
}

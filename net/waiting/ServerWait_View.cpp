#include "net/waiting/ServerWait_View.h"

#include <utility>

ServerWait_View::ServerWait_View(ServerWaitPopup& popup, ServerWaitHooks hooks,
                                 std::function<void()> hideServerWaiting)
    : popup_(popup), hooks_(std::move(hooks)), hideServerWaiting_(std::move(hideServerWaiting)) {
  popup_.SetCloseAction([this] { Close(); });
}

ServerWait_View::~ServerWait_View() { popup_.SetCloseAction({}); }

void ServerWait_View::show(bool dropLine) {
  if (dropLine_) return;
  dropLine_ = dropLine;
  waitTime = 0;
  popup_.SetStateVisible(false);
  if (dropLine) {
    // A running mask timer is left to run: it hides the notice too.
    popup_.SetTipVisible(true);
    SendWaitProtocals();
  } else {
    popup_.SetTipVisible(false);
    maskEvent_ = hooks_.realTime() + static_cast<float>(interval);
  }
}

void ServerWait_View::hide() { dropLine_ = false; }

void ServerWait_View::Close() {
  dropLine_ = false;
  popup_.SetActive(false);
  hooks_.disConnect();
  closeEvent_ = hooks_.realTime() + kCloseDelaySeconds;
}

void ServerWait_View::SendWaitProtocals() {
  const std::vector<std::string> waits = hooks_.waitProtocals();
  if (waits.empty()) {
    hooks_.sendError("Drop line,but no waitProtocals", "", plat::LogLevel::Error);
    return;
  }
  std::string joined;
  for (const std::string& id : waits) joined += id;
  hooks_.sendError("Drop line,have waitProtocals", joined, plat::LogLevel::Error);
}

void ServerWait_View::Tick() {
  const float now = hooks_.realTime();
  if (maskEvent_ && now >= *maskEvent_) {
    maskEvent_.reset();
    hideServerWaiting_();
  }
  if (closeEvent_ && now >= *closeEvent_) {
    closeEvent_.reset();
    hooks_.loadLoginScene(true);
  }
}

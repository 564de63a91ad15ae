#include "net/waiting/ServerWaitOverlay.h"

#include <utility>

#include "platform/log/Log.h"

ServerWaitOverlay::ServerWaitOverlay(PopupFactory makePopup, ServerWaitHooks hooks)
    : makePopup_(std::move(makePopup)), hooks_(std::move(hooks)) {}

void ServerWaitOverlay::PopServerWaiting(bool dropLine) {
  if (!popup_ || !popup_->Exists()) {
    view_.reset();
    popup_ = makePopup_ ? makePopup_() : nullptr;
    if (!popup_) {
      plat::log::warning("waiting screen could not be made");
      return;
    }
    popup_->SetActive(false);
    view_ = std::make_unique<ServerWait_View>(*popup_, hooks_, [this] { HideServerWaiting(); });
  }
  if (!popup_->IsActive()) popup_->SetActive(true);
  view_->show(dropLine);
}

void ServerWaitOverlay::HideServerWaiting() {
  if (!IsShowServerWaiting()) return;
  view_->hide();
  popup_->SetActive(false);
}

bool ServerWaitOverlay::IsShowServerWaiting() const { return popup_ && popup_->IsActive(); }

void ServerWaitOverlay::Tick() {
  if (view_) view_->Tick();
}

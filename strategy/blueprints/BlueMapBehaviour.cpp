/*
 * Turns a touch into a delayed dismissal: a text message or a gesture reaches OnClick, which
 * blocks further touches and starts a timer whose end announces the dismissal and hides the card.
 */
#include "strategy/blueprints/BlueMapBehaviour.h"

#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Gesture.h"

void BlueMapBehaviour::OnClick() {
  if (isClick) return;
  isClick = true;
  dismiss_.start(kDismissSeconds, [this] {
    // Cleared before the card is hidden, so it accepts a touch when shown again.
    isClick = false;
    Messenger::Broadcast(EGameEvent::E_blueprint_ShowExtractBlueprint);
    gameObject().SetActive(false);
  });
}

bool BlueMapBehaviour::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<BlueMapBehaviour> table{{"OnClick", &BlueMapBehaviour::OnClick}};
  return table.Invoke(*this, method, text) || plat::Behaviour::ReceiveMessage(method, text);
}

bool BlueMapBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  if (method != "OnClick") return plat::Behaviour::ReceiveGesture(method, gesture);
  OnClick();
  return true;
}

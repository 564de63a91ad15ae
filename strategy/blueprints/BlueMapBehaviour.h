#pragma once
// A card object of the box scene: a touch dismisses it 0.2 s later and asks the draw
// panel to show the drawn blueprints; touches in between are ignored. Main thread only.
#include "core/timer/PendingDelay.h"
#include "platform/core/Behaviour.h"

class BlueMapBehaviour : public plat::Behaviour {
 public:
  static constexpr float kDismissSeconds = 0.2f;

  BlueMapBehaviour() = default;
  BlueMapBehaviour(const BlueMapBehaviour& other) : plat::Behaviour(other) {}

  bool isClick = false;

  void OnClick();
  bool ReceiveMessage(std::string_view method, const std::string& text) override;
  // The card's tap recogniser reports "OnClick" as a gesture.
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;
  void OnDestroy() override { dismiss_.cancel(); }

 private:
  PendingDelay dismiss_;
};

#pragma once
// The held presses of the weapon production panel, one frame at a time. Building:
// a press resting on the selected weapon cell (no overlay dialog open) waits the
// first delay, then queues one unit every interval; the counted units go to the
// server in one request when the press ends, and when the panel hides. Cancelling:
// a press resting on the selected queue slot cancels one unit every interval from
// the press; the counted cancels go out when the press ends, when the slot comes
// to show another type, and when the panel hides. Main thread only.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AmmoProducePanel_Model;

struct AmmoHoldInput {
  // A mouse button or a touch is down.
  bool held = false;
  // The pointer is over a widget that takes touches.
  bool overUi = false;
  // The object the press ray hit this frame; read only while held.
  plat::GameObject* touched = nullptr;
  bool dialogOpen = false;
  float deltaTime = 0.0f;
};

class AmmoHold {
 public:
  // Idle, with the settings' interval and first delay.
  void Start(float interval, float delayTime);
  void Step(AmmoProducePanel_Model& model, const AmmoHoldInput& input);
  // Sends what both holds counted and returns them to idle.
  void Flush(AmmoProducePanel_Model& model);

  std::int32_t count() const { return count_; }
  std::int32_t decCount() const { return decCount_; }
  // A press on the weapon cell has passed the first delay: its release is no tap.
  bool buildPastDelay() const { return !first_; }

 private:
  void stepBuild(AmmoProducePanel_Model& model, const AmmoHoldInput& input);
  void stepCancel(AmmoProducePanel_Model& model, const AmmoHoldInput& input);
  void endBuild(AmmoProducePanel_Model& model);
  void endCancel(AmmoProducePanel_Model& model);

  float interval_ = 0.0f;
  float delayTime_ = 0.0f;
  float time_ = 0.0f;
  std::int32_t count_ = 0;
  std::int8_t lastType_ = -1;
  bool first_ = true;
  float decTime_ = 0.0f;
  std::int32_t decCount_ = 0;
  std::int8_t decLastType_ = -1;
  // Kept from the last held frame, as the press ray's last hit.
  plat::Ref<plat::GameObject> touchObj_;
};

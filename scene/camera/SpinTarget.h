#pragma once
// Turns a showcase model about its vertical axis by one-finger drags, easing toward the
// goal after every other per-frame update. Shows its object only while it has a model.
#include "core/MonoSingleton.h"
#include "scene/camera/CameraOrder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Quaternion.h"

class SpinTarget : public MonoSingleton<SpinTarget> {
 public:
  static constexpr int executionOrder = Corvane::Camera::order::kSpin;
  static constexpr const char* kDragEvent = "OnOneFingerIdeaDrag";
  static constexpr float kFinishAngle = 5.0f;

  float speed = 6.0f;
  bool finish = false;
  plat::Quaternion targetQuat = plat::Quaternion::identity;

  plat::GameObject* target() const { return _target.get(); }
  void target(plat::GameObject* model);

  void Init() override;
  void Release() override { target(nullptr); }
  void OnOneFingerIdeaDrag(const plat::Gesture& gesture);
  void LateUpdate() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

 private:
  plat::Ref<plat::GameObject> _target;
};

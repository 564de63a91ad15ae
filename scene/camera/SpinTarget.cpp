/*
 * Init sets up a one-finger drag recognizer, whose messages reach OnOneFingerIdeaDrag through
 * ReceiveGesture. Each drag sets a goal rotation and clears finish; LateUpdate then eases the
 * model toward the goal and sets finish again when close.
 */
#include "scene/camera/SpinTarget.h"

#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Recognizers.h"
#include "platform/math/Mathf.h"

void SpinTarget::Init() {
  finish = true;
  plat::DragRecognizer& drag = plat::EnsureGesture<plat::DragRecognizer>(gameObject(), kDragEvent);
  drag.fingers = 1;
  drag.requireSameDirection = false;
  drag.exclusive = true;
  drag.maxSimultaneousGestures = 1;
}

void SpinTarget::target(plat::GameObject* model) {
  if (!model && gameObject().activeSelf()) gameObject().SetActive(false);
  if (model && !gameObject().activeSelf()) gameObject().SetActive(true);
  // Drops any turn still running, so the old model's goal is not applied to the new one.
  finish = true;
  _target = plat::Ref<plat::GameObject>(model);
}

bool SpinTarget::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<SpinTarget> table{{kDragEvent, &SpinTarget::OnOneFingerIdeaDrag}};
  return table.Invoke(*this, method, gesture);
}

void SpinTarget::OnOneFingerIdeaDrag(const plat::Gesture& gesture) {
  plat::GameObject* model = _target.get();
  if (!model) return;
  // The goal starts from the model's present rotation, not from the previous goal.
  targetQuat = plat::Quaternion::AngleAxis(-gesture.deltaMove.x, plat::Vector3::up) * model->transform().localRotation();
  finish = false;
}

void SpinTarget::LateUpdate() {
  plat::GameObject* model = _target.get();
  if (!model || finish) return;
  plat::Transform& turned = model->transform();
  // At 60 frames a second and speed 6, each frame covers about a tenth of what remains.
  const float t = plat::Mathf::Clamp01(engine().time().deltaTime() * speed);
  turned.setLocalRotation(plat::Quaternion::Lerp(turned.localRotation(), targetQuat, t));
  // Easing ends here without snapping to the goal.
  if (plat::Quaternion::Angle(turned.localRotation(), targetQuat) < kFinishAngle) finish = true;
}

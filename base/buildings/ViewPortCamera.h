#pragma once
// A camera that follows one object inside a UI viewport (the refinery screen's
// small live model views): it stands at distance × cameraOffset behind its target
// and eases its rotation and position toward that pose every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Viewport.h"

class ViewPortCamera : public plat::Behaviour {
 public:
  // Direction from the target to the camera; set by the camera's user.
  plat::Vector3 cameraOffset{0.0f, 0.0f, 0.0f};
  float distance = 1.0f;
  float followSpeed = 1.0f;
  float lookSpeed = 0.1f;
  // The UI viewport the camera draws into; set by its user.
  plat::Ref<plat::ui::Viewport> port;
  plat::Vector3 idealPosition{0.0f, 0.0f, 0.0f};
  plat::Quaternion torotation = plat::Quaternion::identity;

  plat::GameObject* Target() const { return target.get(); }
  // Follows the object from now on and stands at once at its ideal place; null is ignored.
  void Target(plat::GameObject* followed);

  void Update() override;
  // One frame of easing toward the target, over dt seconds.
  void Step(float dt);

 private:
  plat::Ref<plat::GameObject> target;
  plat::Vector3 placeFor(const plat::GameObject& followed) const;
};

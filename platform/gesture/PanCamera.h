#pragma once
// PanCamera: a drag-to-pan camera over a map. It moves its own object, keeping the
// height: a one-finger drag ("OnDrag" from a DragRecognizer on the object) pans by the
// finger's movement projected onto the ground (the horizontal plane through `target`,
// else y = 0) times `sensitivity`, so the ground under the finger follows it; FlyTo
// glides to a point. Both stay inside `moveArea` on x and z when one is set.
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace plat {

struct Gesture;
class Camera;
class GameObject;

namespace phys {
class BoxCollider;
}

class PanCamera : public Behaviour {
 public:
  // The object the camera is about: its height is the ground the drags are measured on.
  Ref<GameObject> target;
  // The box the camera's x and z stay in; none: no bound.
  Ref<phys::BoxCollider> moveArea;
  float sensitivity = 1.0f;
  // How fast a flight closes in: the share of the way left covered per second grows
  // with it (1 - e^(-flySmoothing * dt) per frame).
  float flySmoothing = 8.0f;

  // Glides to the position's x and z (clamped to the move area) at the present height.
  // A non-finite position is refused with a warning.
  void FlyTo(const Vector3& position);
  // Where the running or last flight goes.
  const Vector3& goal() const { return goal_; }
  bool isFlying() const { return flying_; }
  // The camera's height in its parent's space.
  float localHeight() const;

  // "OnDrag": pans while enabled; a drag ends a flight.
  void OnDrag(const Gesture& gesture);
  bool ReceiveGesture(std::string_view method, const Gesture& gesture) override;

  void Update() override;

 private:
  Vector3 clamped(Vector3 position) const;
  // The ground point under a screen point through the camera, or false.
  bool groundPoint(const Camera& camera, Vector2 screen, Vector3& point) const;

  Vector3 goal_;
  bool flying_ = false;
};

}  // namespace plat

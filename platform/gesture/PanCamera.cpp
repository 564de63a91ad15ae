/*
 * Pans its object by drags measured on a horizontal ground plane and glides it to a goal. OnDrag
 * moves the object at once and cancels a flight; FlyTo only stores the goal, and Update covers
 * part of the way each frame until it lands. Drag positions and flight goals pass through clamped.
 */
#include "platform/gesture/PanCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Gesture.h"
#include "platform/log/Log.h"
#include "platform/math/Plane.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"

namespace plat {

namespace {
// A flight this close to its goal lands on it.
constexpr float kLandingDistance = 0.01f;
}  // namespace

void PanCamera::FlyTo(const Vector3& position) {
  if (!isFinite(position)) {
    log::warning("PanCamera: flight to a non-finite position refused");
    return;
  }
  // The height is taken once, here, and stays part of the goal for the whole flight.
  goal_ = clamped({position.x, transform().position().y, position.z});
  flying_ = true;
}

float PanCamera::localHeight() const { return transform().localPosition().y; }

Vector3 PanCamera::clamped(Vector3 position) const {
  if (const phys::BoxCollider* area = moveArea.get()) {
    const Bounds box = area->bounds();
    position.x = std::clamp(position.x, box.min().x, box.max().x);
    position.z = std::clamp(position.z, box.min().z, box.max().z);
  }
  return position;
}

bool PanCamera::groundPoint(const Camera& camera, Vector2 screen, Vector3& point) const {
  const GameObject* ground = target.get();
  const Plane plane(Vector3::up, Vector3{0.0f, ground ? ground->transform().position().y : 0.0f, 0.0f});
  const Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0.0f});
  float enter = 0.0f;
  // A ray that misses the plane, as one aimed above the horizon does, has no ground point.
  if (!plane.Raycast(ray, enter)) return false;
  point = ray.GetPoint(enter);
  return isFinite(point);
}

void PanCamera::OnDrag(const Gesture& gesture) {
  if (!isActiveAndEnabled()) return;
  // A camera on the same object comes before the main one.
  const Camera* camera = gameObject().GetComponentIfAny<Camera>();
  if (!camera) camera = Camera::main();
  if (!camera) return;
  Vector3 before;
  Vector3 now;
  // Both points are cast from the camera's present pose, so their difference is the finger's
  // movement alone. If either misses the ground, nothing moves and a flight goes on.
  if (!groundPoint(*camera, gesture.position - gesture.deltaMove, before) || !groundPoint(*camera, gesture.position, now)) {
    return;
  }
  flying_ = false;
  // The camera moves against the finger: if the ground point goes from x = 10 to x = 12, the
  // camera moves by -2 at sensitivity 1, which brings the first point back under the finger.
  const Vector3 move = (before - now) * sensitivity;
  const Vector3 at = transform().position();
  transform().setPosition(clamped({at.x + move.x, at.y, at.z + move.z}));
}

bool PanCamera::ReceiveGesture(std::string_view method, const Gesture& gesture) {
  static const MessageTable<PanCamera> table{{"OnDrag", &PanCamera::OnDrag}};
  return table.Invoke(*this, method, gesture);
}

void PanCamera::Update() {
  if (!flying_) return;
  const Vector3 at = transform().position();
  // With flySmoothing 8 and a 0.02 s frame the share is about 0.15. The exponential makes two
  // short frames cover as much as one of their joint length.
  const float share = 1.0f - std::exp(-flySmoothing * engine().time().deltaTime());
  Vector3 next = Vector3::Lerp(at, goal_, share);
  // Each frame covers only a share of what is left, so without this snap the flight would creep
  // towards the goal with no clear end.
  if (Vector3::Distance(next, goal_) <= kLandingDistance) {
    next = goal_;
    flying_ = false;
  }
  transform().setPosition(next);
}

}  // namespace plat

/*
 * Holds the orbit camera's goal values and limits and switches its target, while FrameStep and
 * PlanetStep do the moving. Target has the new object's adapter configure the camera through the
 * Ideal setters. Those setters clamp against the limits in force at the call, so limits have to be
 * changed before the goals. mainOrbit and locations are static and so shared between cameras.
 */
#include "scene/camera/TBOrbit.h"

#include <algorithm>

#include "core/WiringInventory.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "platform/core/Engine.h"
#include "platform/phys/Rigidbody.h"
#include "platform/sys/AppPaths.h"

using Corvane::Camera::TBOrbitAdapter;
using Corvane::Camera::TBOrbitData;

namespace {

TBOrbitAdapter* enabledAdapter(const plat::GameObject* object) {
  if (!object) return nullptr;
  TBOrbitAdapter* adapter = object->GetComponent<TBOrbitAdapter>();
  return adapter && adapter->enabled() ? adapter : nullptr;
}

}  // namespace

TBOrbit::TBOrbit() = default;

float TBOrbit::now() const { return engine().time().time(); }

void TBOrbit::Target(plat::GameObject* object) {
  TBOrbitAdapter* next = enabledAdapter(object);
  if (!object || isLockCamera || !next) return;
  TBOrbitAdapter* current = enabledAdapter(target.get());
  // The save must come before init, which overwrites the goal values that belong to the object
  // being left.
  if (current && current->useLastView) current->saveState(*this);
  next->init(*this);
  target = plat::Ref<plat::GameObject>(object);
  // With smooth motion, the next FrameStep snaps the angles once, while the position glides until
  // it is within kSettleDistance.
  smoothLookAt = true;
  smoothRotation = true;
}

// With limits -45 to 45, 370 becomes 10 and stays, while 800 becomes 440 and ends at 45. Raising
// the upper bound to at least min keeps std::clamp defined when the limits are reversed.
float TBOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, std::max(min, max));
}

void TBOrbit::IdealYaw(float value) { idealYaw = clampYawAngle ? ClampAngle(value, minYaw, maxYaw) : value; }

void TBOrbit::IdealPitch(float value) {
  idealPitch = clampPitchAngle ? ClampAngle(value, minPitch, maxPitch) : value;
}

void TBOrbit::IdealDistance(float value) {
  idealDistance = std::clamp(value, minDistance, std::max(minDistance, maxDistance));
}

void TBOrbit::LockY(float n) {
  minPitch = maxPitch = n;
  IdealPitch(n);
}

void TBOrbit::UnLockY() {
  minPitch = -45.0f;
  maxPitch = 45.0f;
  IdealPitch(22.35f);
}

void TBOrbit::LockSomeThing(float n, float anglex, float angley) {
  if (n != -1.0f) {
    minDistance = maxDistance = n;
    IdealDistance(n);
  }
  // Yaw is written to both goal and current value, past the clamp, so it jumps; pitch gets only a
  // goal and eases there.
  if (anglex != -1.0f) idealYaw = yaw = anglex;
  if (angley != -1.0f) IdealPitch(angley);
}

void TBOrbit::UnLockSomeThing() {
  minDistance = 1.0f;
  maxDistance = 20.0f;
  allowPinchZoom = true;
}

void TBOrbit::recoverPresetView() {
  if (!target) return;
  const TBOrbitData* view = locations.find(target->name());
  if (!view) return;
  IdealYaw(view->idealYaw);
  IdealPitch(view->idealPitch);
  IdealDistance(view->idealDistance);
}

void TBOrbit::screenshot() {
  if (!target) return;
  locations.set(target->name(), TBOrbitData{idealYaw, idealPitch, idealDistance});
  locations.Save(plat::appPaths());
}

void TBOrbit::Awake() {
  mainOrbit = plat::Ref<TBOrbit>(this);
  locations.Load(plat::appPaths());
}

void TBOrbit::Start() {
  mainOrbit = plat::Ref<TBOrbit>(this);
  InstallGestures();
  if (!panningPlane) panningPlane = plat::Ref<plat::GameObject>(&gameObject());
  IdealDistance(initialDistance);
  distance = initialDistance;
  const plat::Vector3 angles = transform().eulerAngles();
  IdealYaw(angles.y);
  yaw = angles.y;
  IdealPitch(angles.x);
  pitch = angles.x;
  if (target) Target(target.get());
  if (auto* body = gameObject().GetComponent<plat::phys::Rigidbody>()) {
    body->setConstraints(body->constraints() | plat::phys::kFreezeRotation);
  }
  // Places the camera at once instead of waiting for the first regular update.
  LateUpdate();
}

void TBOrbit::LateUpdate() {
  const float dt = engine().time().deltaTime();
  if (planetModel) {
    PlanetStep(dt);
  } else {
    FrameStep(dt);
  }
}

void TBOrbit::OnDestroy() {
  // Another camera may have taken mainOrbit since, and its entry must survive this one's end.
  if (mainOrbit.get() == this) mainOrbit.reset();
}

CORVANE_HOOK_TABLE(TBOrbit::TapHooks, "TBOrbit::tapHooks", TBOrbit::tapHooks, cancelDefendEdit, battleSceneObject, clearBuildingHologram, mainScreenWaiting);

#pragma once
// The orbit camera of the main camera: it looks at a target from a distance, turned by a
// yaw and a pitch and optionally shifted by a pan offset. Gestures and callers change the
// ideal values (through setters that clamp); after every other per-frame update the
// current values ease toward them and the camera places itself. Each valid target carries
// a TBOrbitAdapter, which configures the camera when it becomes the target.
#include <functional>
#include <string_view>

#include "scene/camera/CameraOrder.h"
#include "scene/camera/OrbitLocations.h"
#include "scene/camera/TBOrbitTuning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class TBOrbit : public plat::Behaviour, public Corvane::Camera::TBOrbitTuning {
 public:
  static constexpr int executionOrder = Corvane::Camera::order::kOrbit;
  static constexpr std::string_view LOCATIONS = Corvane::Camera::OrbitLocations::kFileName;
  static constexpr float kDragGain = 0.02f;
  static constexpr float kDragPause = 0.25f;
  static constexpr float kSettleAngle = 0.1f;
  static constexpr float kSettleDistance = 0.1f;

  static inline plat::Ref<TBOrbit> mainOrbit;
  // Stored viewpoints by object name, loaded when a camera is created.
  static inline Corvane::Camera::OrbitLocations locations;

  // What a tap on empty space does to screens this camera does not own; empty entries
  // do nothing.
  struct TapHooks {
    // The defence-layout editor cancels its current edit as its state asks.
    std::function<void()> cancelDefendEdit;
    // The object of the running battle scene, when a battle runs that is not an
    // attack-fleet battle; null otherwise.
    std::function<plat::GameObject*()> battleSceneObject;
    // The selected building base drops its hologram.
    std::function<void()> clearBuildingHologram;
    // True while the main screen is open but not ready yet: a tap then does nothing.
    std::function<bool()> mainScreenWaiting;
  };
  static inline TapHooks tapHooks;

  TBOrbit();

  plat::Ref<plat::GameObject> target;
  float initialDistance = 10.0f;
  float distance = 10.0f;
  float yaw = 0.0f;
  float pitch = 0.0f;
  float idealDistance = 0.0f;
  float idealYaw = 0.0f;
  float idealPitch = 0.0f;
  plat::Vector3 idealPosition;
  plat::Quaternion idealRotation = plat::Quaternion::identity;
  plat::Vector3 idealPanOffset;
  plat::Vector3 panOffset;
  bool isLockCamera = false;
  bool followTargetUp = false;
  bool useRecoverView = true;
  bool planetModel = false;
  float angle = 0.0f;
  float planetAngle = 40.0f;
  bool smoothLookAt = false;
  bool smoothRotation = false;
  float nextDragTime = 0.0f;

  plat::GameObject* Target() const { return target.get(); }
  // Refused (nothing changes) for none, while locked, or for an object without an
  // enabled TBOrbitAdapter.
  void Target(plat::GameObject* object);
  bool IsLockCamera() const { return isLockCamera; }
  void IsLockCamera(bool locked) { isLockCamera = locked; }
  float IdealYaw() const { return idealYaw; }
  void IdealYaw(float value);
  float IdealPitch() const { return idealPitch; }
  void IdealPitch(float value);
  float IdealDistance() const { return idealDistance; }
  void IdealDistance(float value);
  float Yaw() const { return yaw; }
  float Pitch() const { return pitch; }
  float Distance() const { return distance; }
  const plat::Vector3& PanOffset() const { return panOffset; }
  const plat::Vector3& IdealPosition() const { return idealPosition; }
  void IdealPosition(const plat::Vector3& value) { idealPosition = value; }
  const plat::Quaternion& IdealRotation() const { return idealRotation; }
  void IdealRotation(const plat::Quaternion& value) { idealRotation = value; }
  const plat::Vector3& IdealPanOffset() const { return idealPanOffset; }
  void IdealPanOffset(const plat::Vector3& value) { idealPanOffset = value; }
  // The offset added to the target's position.
  const plat::Vector3& Offset() const { return positionOffset; }
  void Offset(const plat::Vector3& value) { positionOffset = value; }

  // Adds 360 below -360, then takes 360 off above 360 (one turn at most), then clamps.
  static float ClampAngle(float angle, float min, float max);
  void LockY(float n);
  void UnLockY();
  // -1 leaves an argument's value alone.
  void LockSomeThing(float n, float anglex, float angley);
  void UnLockSomeThing();
  void ResetPanning() { idealPanOffset = plat::Vector3::zero; }
  // Applies the stored viewpoint of the current target, if any.
  void recoverPresetView();
  // Stores the present goal values under the target's name and saves the store.
  void screenshot();

  void OnTap(const plat::Gesture& gesture);
  void OnDefaultDrag(const plat::Gesture& gesture);
  void OnOneFingerDrag(const plat::Gesture& gesture);
  void OnPinch(const plat::Gesture& gesture);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

 private:
  float now() const;
  void FrameStep(float dt);
  void PlanetStep(float dt);
  plat::Vector3 ConstrainToMoveArea(plat::Vector3 position) const;
  void InstallGestures();
};

#pragma once
// The orbit settings of one scene object: when the home scene's orbit camera takes
// the object as its target, the adapter sets the camera's distance, angle and gesture
// limits and chooses the starting view (a stored viewpoint, the view the camera had
// when it last left the object, or one derived from the current view).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "ui/shell/UiTag.h"

namespace Corvane::Camera {

// A stored viewpoint of the orbit camera.
struct TBOrbitData {
  float idealYaw = 0.0f;
  float idealPitch = 0.0f;
  float idealDistance = 0.0f;
};

// The view saved when the camera last left an object.
struct TBOrbitState {
  bool init = false;
  float idealYaw = 0.0f;
  float idealPitch = 0.0f;
  float idealDistance = 0.0f;
  plat::Vector3 position;
};

enum class ViewMode : std::int32_t { NONE = 0, NEAR_MODE = 1, FAR_MODE = 2, AUTO_MODE = 3 };

// What an orbit camera offers the adapters of its targets; the orbit camera holds one.
struct OrbitCameraSettings {
  float minDistance = 1.0f;
  float maxDistance = 20.0f;
  plat::Vector3 positionOffset;
  bool clampYawAngle = false;
  float minYaw = -75.0f;
  float maxYaw = 75.0f;
  bool clampPitchAngle = true;
  float minPitch = -45.0f;
  float maxPitch = 45.0f;
  bool allowPinchZoom = true;
  float pinchZoomSensitivity = 2.0f;
  bool allowMotion = true;
  bool smoothMotion = true;
  float yawSensitivity = 10.0f;
  float pitchSensitivity = 10.0f;
  float smoothOrbitSpeed = 4.0f;
  float smoothFollowSpeed = 10.0f;
  bool allowPanning = false;
  float panningSensitivity = 1.0f;
  plat::Ref<plat::GameObject> panningPlane;
  bool pan_lockX = false;
  bool pan_lockY = false;
  bool invertPanningDirections = false;
  bool smoothPanning = true;
  float smoothPanningSpeed = 8.0f;
  bool useRecoverView = false;
  float IdealYaw = 0.0f;
  float IdealPitch = 0.0f;
  float IdealDistance = 0.0f;
  float Yaw = 0.0f;
  float Pitch = 0.0f;
  float Distance = 0.0f;
  // The camera's own object, whose world position views save and restore.
  plat::Ref<plat::GameObject> cameraObject;
  // The stored viewpoints by target name; null when none are loaded.
  const std::map<std::string, TBOrbitData, std::less<>>* storedViews = nullptr;
};

class TBOrbitAdapter : public plat::Behaviour {
 public:
  // Panels during which the pitch limits come from the settings object.
  static inline std::vector<UI::UiTag> tagList{UI::UiTag::DefendEdit};
  // The battle manager's InBattleScene (empty: false).
  static inline std::function<bool()> inBattleScene;

  TBOrbitState state;
  ViewMode initViewMode = ViewMode::NONE;
  bool useLastView = false;
  bool usePersetView = false;
  float minDistance = 1.0f;
  float maxDistance = 20.0f;
  bool allowPinchZoom = true;
  float pinchZoomSensitivity = 2.0f;
  bool allowMotion = true;
  bool smoothMotion = true;
  float yawSensitivity = 10.0f;
  float pitchSensitivity = 10.0f;
  float smoothOrbitSpeed = 4.0f;
  float smoothFollowSpeed = 10.0f;
  bool allowPanning = false;
  float panningSensitivity = 1.0f;
  plat::Ref<plat::GameObject> panningPlane;
  bool pan_lockX = false;
  bool pan_lockY = false;
  bool invertPanningDirections = false;
  bool smoothPanning = true;
  float smoothPanningSpeed = 8.0f;
  bool clampYawAngle = false;
  float minYaw = -75.0f;
  float maxYaw = 75.0f;
  bool clampPitchAngle = true;
  float minPitch = -45.0f;
  float maxPitch = 45.0f;
  plat::Vector3 positionOffset;

  void init(OrbitCameraSettings& camera);
  void saveState(const OrbitCameraSettings& camera);
  void recoverState(OrbitCameraSettings& camera) const;
  static void recoverView(OrbitCameraSettings& camera, const TBOrbitData& view);
  plat::Quaternion getRotation() const;
  plat::Vector3 getPosition() const { return state.position; }

 private:
  bool pitchFromSettings() const;
};

}  // namespace Corvane::Camera

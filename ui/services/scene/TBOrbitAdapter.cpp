/*
 * Copies one object's orbit settings to the camera, then picks the ideal yaw, pitch and distance
 * to start from. The limits come first because the starting distance is derived from them.
 * saveState keeps the ideal view and the camera's position in this adapter, and init can bring
 * them back on a later visit. Most values that belong to a switched-off feature are not written,
 * so the camera keeps what it had for them.
 */
#include "ui/services/scene/TBOrbitAdapter.h"

#include <algorithm>

#include "core/boot/CommonSetting.h"
#include "platform/core/GameObject.h"
#include "ui/shell/UIManager.h"

namespace Corvane::Camera {

namespace {

// The result points into the map, so it holds only while that entry exists.
const TBOrbitData* storedView(const OrbitCameraSettings& camera, const std::string& name) {
  if (!camera.storedViews) return nullptr;
  auto it = camera.storedViews->find(name);
  return it == camera.storedViews->end() ? nullptr : &it->second;
}

}  // namespace

// A running battle decides at once; otherwise the current panel's tag does, and without a UI
// manager the answer is false.
bool TBOrbitAdapter::pitchFromSettings() const {
  if (inBattleScene && inBattleScene()) return true;
  const UI::UIManager* manager = UI::UIManager::Instance();
  return manager && std::find(tagList.begin(), tagList.end(), manager->currentTag) != tagList.end();
}

void TBOrbitAdapter::init(OrbitCameraSettings& camera) {
  // Only the object's own x scale counts: at scale 2, limits of 1 and 20 become 2 and 40.
  const float scale = transform().localScale().x;
  camera.minDistance = minDistance * scale;
  camera.maxDistance = maxDistance * scale;
  camera.positionOffset = positionOffset;

  camera.clampYawAngle = clampYawAngle;
  if (clampYawAngle) {
    camera.minYaw = minYaw;
    camera.maxYaw = maxYaw;
  }
  camera.clampPitchAngle = clampPitchAngle;
  const CommonSetting* settings = CommonSetting::Ins();
  // The settings' angle takes precedence over the adapter's own limits and applies even when
  // clampPitchAngle is off. It is used symmetrically: 30 gives -30 to 30.
  if (settings && pitchFromSettings()) {
    camera.maxPitch = settings->摄像机角度;
    camera.minPitch = -settings->摄像机角度;
  } else if (clampPitchAngle) {
    camera.minPitch = minPitch;
    camera.maxPitch = maxPitch;
  }

  camera.allowPinchZoom = allowPinchZoom;
  if (allowPinchZoom) camera.pinchZoomSensitivity = pinchZoomSensitivity;
  camera.allowMotion = allowMotion;
  if (allowMotion) {
    camera.smoothMotion = smoothMotion;
    if (smoothMotion) {
      camera.yawSensitivity = yawSensitivity;
      camera.pitchSensitivity = pitchSensitivity;
      camera.smoothOrbitSpeed = smoothOrbitSpeed;
      camera.smoothFollowSpeed = smoothFollowSpeed;
    }
  }
  camera.allowPanning = allowPanning;
  if (allowPanning) {
    camera.panningSensitivity = panningSensitivity;
    camera.panningPlane = panningPlane;
    camera.pan_lockX = pan_lockX;
    camera.pan_lockY = pan_lockY;
    camera.invertPanningDirections = invertPanningDirections;
    camera.smoothPanning = smoothPanning;
    camera.smoothPanningSpeed = smoothPanningSpeed;
  }

  const TBOrbitData* stored = storedView(camera, gameObject().name());
  // A preset view needs the camera's consent, the adapter's flag and a stored entry; if one is
  // missing, the choices below decide.
  if (camera.useRecoverView && usePersetView && stored) {
    recoverView(camera, *stored);
    return;
  }
  if (useLastView) {
    // A stored view serves only until the first saveState; after that the saved state wins.
    if (!state.init && stored) {
      recoverView(camera, *stored);
    } else {
      recoverState(camera);
    }
    return;
  }
  // Yaw and pitch carry over from the current view; the mode affects only the distance.
  camera.IdealYaw = camera.Yaw;
  camera.IdealPitch = camera.Pitch;
  camera.IdealDistance = camera.Distance;
  switch (initViewMode) {
    case ViewMode::NEAR_MODE:
      camera.IdealDistance = camera.minDistance;
      break;
    case ViewMode::FAR_MODE:
      camera.IdealDistance = camera.maxDistance;
      break;
    case ViewMode::NONE:
    case ViewMode::AUTO_MODE:
      // std::clamp requires its lower bound not to exceed the upper, which the max ensures even
      // for reversed limits. With limits 2 and 20, a distance of 25 becomes 20.
      camera.IdealDistance = std::clamp(camera.Distance, camera.minDistance, std::max(camera.minDistance, camera.maxDistance));
      break;
  }
}

void TBOrbitAdapter::saveState(const OrbitCameraSettings& camera) {
  state.init = true;
  state.idealYaw = camera.IdealYaw;
  state.idealPitch = camera.IdealPitch;
  state.idealDistance = camera.IdealDistance;
  // Without a camera object the previously saved position stays.
  if (const plat::GameObject* object = camera.cameraObject.get()) state.position = object->transform().position();
}

void TBOrbitAdapter::recoverState(OrbitCameraSettings& camera) const {
  camera.IdealYaw = state.idealYaw;
  camera.IdealPitch = state.idealPitch;
  camera.IdealDistance = state.idealDistance;
  if (plat::GameObject* object = camera.cameraObject.get()) object->transform().setPosition(state.position);
}

// Sets only the ideal values; unlike recoverState it does not move the camera object.
void TBOrbitAdapter::recoverView(OrbitCameraSettings& camera, const TBOrbitData& view) {
  camera.IdealYaw = view.idealYaw;
  camera.IdealPitch = view.idealPitch;
  camera.IdealDistance = view.idealDistance;
}

plat::Quaternion TBOrbitAdapter::getRotation() const {
  return plat::Quaternion::Euler(state.idealPitch, state.idealYaw, 0.0f);
}

}  // namespace Corvane::Camera

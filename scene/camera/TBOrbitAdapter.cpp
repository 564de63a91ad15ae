/*
 * Copies one object's view settings into the orbit camera and then picks the view it starts from.
 * In init the limits go first, because the camera's setters clamp each goal against them.
 * TBOrbit::Target calls saveState on the adapter being left and init on the one being entered, so
 * state carries a view from one visit to the next.
 */
#include "scene/camera/TBOrbitAdapter.h"

#include <algorithm>

#include "core/WiringInventory.h"
#include "core/boot/CommonSetting.h"
#include "scene/camera/TBOrbit.h"
#include "platform/core/GameObject.h"
#include "ui/shell/UIManager.h"

namespace Corvane::Camera {

TBOrbitAdapter::TBOrbitAdapter() {
  // The view settings start from gentler gains than the camera's own.
  yawSensitivity = 10.0f;
  pitchSensitivity = 10.0f;
  smoothZoomSpeed = 2.0f;
  smoothFollowSpeed = 10.0f;
}

bool TBOrbitAdapter::pitchFromSettings() const {
  // The hook is tested first because calling an empty std::function throws.
  if (inBattleScene && inBattleScene()) return true;
  const UI::UIManager* manager = UI::UIManager::Instance();
  return manager && std::find(tagList.begin(), tagList.end(), manager->currentTag) != tagList.end();
}

void TBOrbitAdapter::init(TBOrbit& camera) {
  // Distance limits grow with the object: at a scale of 2, limits of 1 and 20 become 2 and 40.
  const float scale = transform().localScale().x;
  camera.minDistance = minDistance * scale;
  camera.maxDistance = maxDistance * scale;
  camera.Offset(positionOffset);

  camera.clampYawAngle = clampYawAngle;
  if (clampYawAngle) {
    camera.minYaw = minYaw;
    camera.maxYaw = maxYaw;
  }
  camera.clampPitchAngle = clampPitchAngle;
  const CommonSetting* settings = CommonSetting::Ins();
  // In battle or under a listed panel, the settings angle replaces this adapter's own limits,
  // evenly up and down.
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
  // While panning is off, the camera keeps its earlier panning values, including its plane.
  if (allowPanning) {
    camera.panningSensitivity = panningSensitivity;
    camera.panningPlane = panningPlane;
    camera.pan_lockX = pan_lockX;
    camera.pan_lockY = pan_lockY;
    camera.invertPanningDirections = invertPanningDirections;
    camera.smoothPanning = smoothPanning;
    camera.smoothPanningSpeed = smoothPanningSpeed;
  }

  const TBOrbitData* stored = TBOrbit::locations.find(gameObject().name());
  // A stored viewpoint wins here only if both the camera and this adapter allow it.
  if (camera.useRecoverView && usePersetView && stored) {
    recoverView(camera, *stored);
    return;
  }
  if (useLastView) {
    // Before the first saveState there is no remembered view, so a stored viewpoint stands in for
    // it.
    if (!state.init && stored) {
      recoverView(camera, *stored);
    } else {
      recoverState(camera);
    }
    return;
  }
  // Passing the current angles through the setters fits them to the limits just copied.
  camera.IdealYaw(camera.Yaw());
  camera.IdealPitch(camera.Pitch());
  switch (initViewMode) {
    case ViewMode::NEAR_MODE:
      camera.IdealDistance(camera.minDistance);
      break;
    case ViewMode::FAR_MODE:
      camera.IdealDistance(camera.maxDistance);
      break;
    default:
      camera.IdealDistance(camera.Distance());
      break;
  }
}

void TBOrbitAdapter::saveState(const TBOrbit& camera) {
  state.init = true;
  state.idealYaw = camera.IdealYaw();
  state.idealPitch = camera.IdealPitch();
  state.idealDistance = camera.IdealDistance();
  state.position = camera.transform().position();
}

void TBOrbitAdapter::recoverState(TBOrbit& camera) const {
  camera.IdealYaw(state.idealYaw);
  camera.IdealPitch(state.idealPitch);
  camera.IdealDistance(state.idealDistance);
  // Sets the position directly, so a following glide starts from the remembered place; recoverView
  // leaves the position alone.
  camera.transform().setPosition(state.position);
}

void TBOrbitAdapter::recoverView(TBOrbit& camera, const TBOrbitData& view) {
  camera.IdealYaw(view.idealYaw);
  camera.IdealPitch(view.idealPitch);
  camera.IdealDistance(view.idealDistance);
}

plat::Quaternion TBOrbitAdapter::getRotation() const {
  return plat::Quaternion::Euler(state.idealPitch, state.idealYaw, 0.0f);
}

}  // namespace Corvane::Camera

CORVANE_HOOK_SLOT("Corvane::Camera::TBOrbitAdapter", inBattleScene, Corvane::Camera::TBOrbitAdapter::inBattleScene);

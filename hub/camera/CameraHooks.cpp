/*
 * Fills hook tables with small functions that drive the orbit camera, the main camera and the
 * screen fade for callers elsewhere. None of the functions holds a camera: each looks up
 * TBOrbit::mainOrbit or Camera::main when it is called, so the wiring can run before a camera
 * exists and survives its replacement. When there is no camera, commands do nothing and queries
 * return null, zero or an empty optional.
 */
#include "hub/camera/CameraHooks.h"

#include "core/scene/SceneHooks.h"
#include "login/role/StationScene.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/ValueTween.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TBOrbit.h"
#include "ui/services/anchored/SceneCameras.h"
#include "ui/services/scene/CameraFade.h"

namespace {

constexpr plat::Vector3 kShakeAmount{0, 100, 0};
constexpr float kShakeSeconds = 10.0f;

// The main camera's object, found even while it is switched off.
plat::GameObject* mainCameraObject() {
  // The orbit reference comes first because the station's mainCamera hook has to switch on again
  // an object it switched off earlier; Camera::main is the fallback when there is no orbit camera.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) return &orbit->gameObject();
  plat::Camera* camera = plat::Camera::main();
  return camera ? &camera->gameObject() : nullptr;
}

void wireStationCamera() {
  StationScene& station = stationScene();
  station.lockOrbitCamera = [](bool locked) {
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->IsLockCamera(locked);
  };
  station.orbitGestures = [](bool allowed) {
    // Pinch and drag are switched together, so one call overwrites separate settings a template
    // gave them.
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->allowPinchZoom = orbit->allowMotion = allowed;
  };
  station.mainCamera = [](bool active) {
    if (plat::GameObject* camera = mainCameraObject()) camera->SetActive(active);
  };
  station.fadeScreen = [](bool toBlack, float seconds, float delay) {
    // The fade's flag has the opposite sense to the hook's, hence the negation: toBlack true
    // passes false.
    Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, !toBlack, seconds, delay);
  };
  station.shakeCamera = [] {
    TBOrbit* orbit = TBOrbit::mainOrbit.get();
    if (!orbit) return;
    // The orbit component is disabled first so that its own updates don't compete with the shake
    // for the camera's position. It is still disabled when this hook returns.
    orbit->setEnabled(false);
    plat::tween::ValueTween::ShakePosition(orbit->gameObject(), kShakeAmount, kShakeSeconds);
  };
}

// The scene reference map's calls: the effects off with the home scene, the star map
// selection as the orbit camera's target at its fixed pitch.
void wireSceneReferenceCamera() {
  SceneHooks& scene = sceneHooks();
  scene.hideCameraEffects = [] {
    if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) effect->HideAll();
  };
  scene.setOrbitTarget = [](plat::Transform& target) {
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->Target(&target.gameObject());
  };
  scene.lockOrbitPitch = [](float degrees) {
    if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->LockY(degrees);
  };
}

void wireSceneCameras() {
  SceneCameras& cameras = SceneCameras::current();
  cameras.mainCamera = []() -> plat::GameObject* {
    plat::Camera* camera = plat::Camera::main();
    return camera ? &camera->gameObject() : nullptr;
  };
  cameras.worldToScreen = [](const plat::Vector3& world) {
    plat::Camera* camera = plat::Camera::main();
    // Zero stands for no camera here, while the effects' hook at the end of WireCameraHooks
    // returns an empty optional.
    return camera ? camera->WorldToScreenPoint(world) : plat::Vector3::zero;
  };
  cameras.raycast = [](const plat::Vector3& screen) -> std::optional<std::string> {
    plat::Camera* camera = plat::Camera::main();
    plat::phys::RaycastHit hit;
    // The order matters: the camera is checked before it makes the ray, and the hit is read after
    // the raycast has succeeded.
    if (!camera || !plat::phys::Physics::Raycast(camera->ScreenPointToRay(screen), hit) || !hit.collider) return std::nullopt;
    return hit.collider->gameObject().name();
  };
  cameras.orbitCamera = []() -> plat::GameObject* {
    TBOrbit* orbit = TBOrbit::mainOrbit.get();
    return orbit ? &orbit->gameObject() : nullptr;
  };
  cameras.orbitMaxDistance = []() -> std::optional<float> {
    TBOrbit* orbit = TBOrbit::mainOrbit.get();
    if (!orbit) return std::nullopt;
    return orbit->maxDistance;
  };
}

}  // namespace

void WireCameraHooks(UIEffectManager::Hooks& effects) {
  wireStationCamera();
  wireSceneReferenceCamera();
  wireSceneCameras();
  effects.mainCameraWorldToScreen = [](const plat::Vector3& world) -> std::optional<plat::Vector3> {
    plat::Camera* camera = plat::Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
  };
}

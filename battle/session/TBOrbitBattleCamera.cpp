/*
 * Forwards the battle's camera calls to the current main orbit camera, which each call looks up
 * anew instead of keeping a pointer. While there is none, setters do nothing and getters return
 * zero, null or false. BattleOrbitCamera::main chooses between this adapter and an installed
 * camera.
 */
#include "battle/session/TBOrbitBattleCamera.h"

#include "scene/camera/TBOrbit.h"

namespace {

TBOrbit* mainOrbitCamera() { return TBOrbit::mainOrbit.get(); }

}  // namespace

plat::GameObject* TBOrbitBattleCamera::Target() const {
  TBOrbit* camera = mainOrbitCamera();
  return camera ? camera->Target() : nullptr;
}

void TBOrbitBattleCamera::Target(plat::GameObject* object) {
  if (TBOrbit* camera = mainOrbitCamera()) camera->Target(object);
}

// A 0 here can also mean that there is no main camera; Present tells the two apart.
float TBOrbitBattleCamera::Distance() const {
  TBOrbit* camera = mainOrbitCamera();
  return camera ? camera->Distance() : 0.0f;
}

float TBOrbitBattleCamera::maxDistance() const {
  TBOrbit* camera = mainOrbitCamera();
  return camera ? camera->maxDistance : 0.0f;
}

void TBOrbitBattleCamera::IdealDistance(float value) {
  if (TBOrbit* camera = mainOrbitCamera()) camera->IdealDistance(value);
}

void TBOrbitBattleCamera::Enabled(bool on) {
  if (TBOrbit* camera = mainOrbitCamera()) camera->setEnabled(on);
}

float TBOrbitBattleCamera::Pitch() const {
  TBOrbit* camera = mainOrbitCamera();
  return camera ? camera->Pitch() : 0.0f;
}

void TBOrbitBattleCamera::IdealPitch(float value) {
  if (TBOrbit* camera = mainOrbitCamera()) camera->IdealPitch(value);
}

void TBOrbitBattleCamera::IdealYaw(float value) {
  if (TBOrbit* camera = mainOrbitCamera()) camera->IdealYaw(value);
}

void TBOrbitBattleCamera::PitchLimits(float minPitch, float maxPitch) {
  if (TBOrbit* camera = mainOrbitCamera()) {
    camera->minPitch = minPitch;
    camera->maxPitch = maxPitch;
  }
}

plat::Vector3 TBOrbitBattleCamera::position() const {
  TBOrbit* camera = mainOrbitCamera();
  return camera ? camera->gameObject().transform().position() : plat::Vector3::zero;
}

bool TBOrbitBattleCamera::Present() const { return mainOrbitCamera() != nullptr; }

// Stricter than Present: the camera's object must also be active in the hierarchy.
bool TBOrbitBattleCamera::Active() const {
  TBOrbit* camera = mainOrbitCamera();
  return camera && camera->gameObject().activeInHierarchy();
}

// An installed camera wins even when it is not present: the result is then null, with no fall back
// to the orbit camera. The adapter is a function static, so the pointer to it stays valid between
// calls and is not the caller's to delete.
BattleOrbitCamera* BattleOrbitCamera::main() {
  static TBOrbitBattleCamera mainOrbit;
  BattleOrbitCamera* camera = main_ ? main_.get() : &mainOrbit;
  return camera->Present() ? camera : nullptr;
}

/*
 * Builds the orbit camera test scene and keeps global state from leaking between tests.
 * Construction and destruction both clear the messenger and the camera statics, so a test starts
 * clean whatever ran before it. The gesture builders fill in only the fields they need and mark
 * the gesture as Updated.
 */
#include "tests/hub/camera/OrbitRig.h"

#include "scene/camera/CameraEffect.h"

namespace camera_testing {

namespace {

void resetStatics() {
  TBOrbit::mainOrbit.reset();
  TBOrbit::locations.clear();
  TBOrbit::tapHooks = {};
  CameraEffect::m_mainCameraEffect.reset();
  Corvane::Camera::TBOrbitAdapter::inBattleScene = {};
}

}  // namespace

OrbitRig::OrbitRig() {
  Messenger::ResetForTests();
  resetStatics();
}

OrbitRig::~OrbitRig() {
  // Subscriptions go before the messenger is reset, and the statics are cleared while the engine
  // in h is still alive.
  subs_.clear();
  resetStatics();
  Messenger::ResetForTests();
}

TBOrbit& OrbitRig::makeCamera() { return h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>(); }

Corvane::Camera::TBOrbitAdapter& OrbitRig::makeTarget(const std::string& name, plat::Vector3 position) {
  plat::GameObject& object = h.engine().CreateObject(name);
  object.transform().setPosition(position);
  return object.AddComponent<Corvane::Camera::TBOrbitAdapter>();
}

int OrbitRig::events(EGameEvent event) const {
  auto it = counts_.find(event);
  return it == counts_.end() ? 0 : it->second;
}

plat::Gesture OrbitRig::drag(float dx, float dy, int fingers) {
  plat::Gesture g;
  g.phase = plat::GesturePhase::Updated;
  g.deltaMove = plat::Vector2{dx, dy};
  g.fingerCount = fingers;
  return g;
}

plat::Gesture OrbitRig::pinch(float delta) {
  plat::Gesture g;
  g.phase = plat::GesturePhase::Updated;
  g.delta = delta;
  g.fingerCount = 2;
  return g;
}

}  // namespace camera_testing

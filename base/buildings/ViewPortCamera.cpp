/*
 * Follows a target by easing: Update hands the frame time to Step, which turns and moves the
 * camera part of the way, while Target sets the position at once and leaves the rotation to later
 * steps.
 */
#include "base/buildings/ViewPortCamera.h"

#include "platform/core/Engine.h"

plat::Vector3 ViewPortCamera::placeFor(const plat::GameObject& followed) const {
  // With cameraOffset (0, 0, 1) and distance 5, a target at the origin gives the place (0, 0, -5).
  return followed.transform().position() - cameraOffset * distance;
}

void ViewPortCamera::Target(plat::GameObject* followed) {
  if (!followed) return;
  target = plat::Ref<plat::GameObject>(followed);
  transform().setPosition(placeFor(*followed));
}

void ViewPortCamera::Update() { Step(plat::Engine::current().time().deltaTime()); }

void ViewPortCamera::Step(float dt) {
  const plat::GameObject* followed = target.get();
  if (!followed) return;
  const plat::Vector3 position = transform().position();
  torotation = plat::Quaternion::LookRotation(followed->transform().position() - position);
  transform().setRotation(plat::Quaternion::Slerp(transform().rotation(), torotation, dt * lookSpeed));
  idealPosition = placeFor(*followed);
  transform().setPosition(plat::Vector3::Slerp(position, idealPosition, dt * followSpeed));
}

/*
 * Three independent scripts: two adjust their own transform every frame, and the third keeps a
 * list from trigger events.
 */
#include "scene/camera/SceneHelpers.h"

#include <algorithm>

#include "platform/core/Engine.h"

void cam::Update() {
  const plat::Input& input = engine().input();
  const float dt = engine().time().deltaTime();
  const float v = input.GetAxis("Vertical");
  const float h = input.GetAxis("Horizontal");
  // Movement follows the fixed forward and right axes, not the object's own facing, and scales
  // with frame time.
  if (v != 0.0f) transform().setPosition(transform().position() + plat::Vector3::forward * (dt * zspeed * v));
  if (h != 0.0f) transform().setPosition(transform().position() + plat::Vector3::right * (dt * xspeed * h));
}

void lookat::Update() {
  if (const plat::GameObject* goal = target.get()) transform().LookAt(goal->transform().position());
}

void SoftTouchCheck::OnTriggerEnter(plat::phys::Collider& other) {
  // A volume is listed once, however often it enters.
  for (const auto& known : Colliders) {
    if (known.get() == &other) return;
  }
  Colliders.emplace_back(&other);
}

void SoftTouchCheck::OnTriggerExit(plat::phys::Collider& other) {
  std::erase_if(Colliders, [&other](const plat::Ref<plat::phys::Collider>& known) {
    // References to destroyed volumes are removed here too.
    return !known || known.get() == &other;
  });
}

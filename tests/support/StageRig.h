#pragma once
// The stage for physics and scene tests: a harness on the fake clock whose engine carries
// the physics world, a 960x640 screen, a main camera at the origin looking along +z, and
// helpers that place colliders and bodies.
//
//   testing_support::StageRig stage;
//   auto& box = stage.box("Wall", {0, 0, 5});
//   stage.steps(1);                        // one fixed step: integration, then events
//   plat::phys::Physics::Raycast(...);
#include <string>

#include "platform/math/Vector3.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Rigidbody.h"
#include "platform/phys/World.h"
#include "platform/render/Camera.h"
#include "tests/support/Harness.h"

namespace testing_support {

class StageRig {
 public:
  static constexpr int kScreenWidth = 960;
  static constexpr int kScreenHeight = 640;

  // Frames of fixedDeltaTime by default, so each frame runs one fixed step.
  explicit StageRig(float frameSeconds = 0.02f);

  Harness& harness() { return harness_; }
  plat::Engine& engine() { return harness_.engine(); }
  plat::phys::World& world() { return harness_.engine().physicsWorld(); }
  void steps(int count) { harness_.fixedSteps(count); }
  plat::Camera& camera() { return *camera_; }

  // Objects with one collider, a root of the active scene (or a child of parent).
  plat::phys::BoxCollider& box(const std::string& name, const plat::Vector3& position,
                               const plat::Vector3& size = plat::Vector3::one, plat::GameObject* parent = nullptr);
  plat::phys::SphereCollider& sphere(const std::string& name, const plat::Vector3& position, float radius = 0.5f,
                                     plat::GameObject* parent = nullptr);
  plat::phys::CapsuleCollider& capsule(const std::string& name, const plat::Vector3& position, float radius,
                                       float height, int direction = 1);
  // A body on the collider's object: kinematic unless asked, no gravity.
  plat::phys::Rigidbody& body(plat::phys::Collider& collider, bool kinematic = true);

 private:
  Harness harness_;
  plat::Ref<plat::Camera> camera_;
};

}  // namespace testing_support

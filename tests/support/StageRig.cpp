/*
 * Sets up the stage and places physics objects on it through the harness's engine. Each collider
 * helper goes through placed(), which creates the object and positions it before adding the
 * collider, and then sets the shape. The engine owns what is made, so the helpers return plain
 * references that last only as long as their objects.
 */
#include "tests/support/StageRig.h"

#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"

namespace testing_support {
namespace {
template <class T>
T& placed(plat::Engine& engine, const std::string& name, const plat::Vector3& position, plat::GameObject* parent) {
  plat::GameObject& object = engine.CreateObject(name, parent);
  object.transform().setPosition(position);
  return object.AddComponent<T>();
}
}  // namespace

StageRig::StageRig(float frameSeconds) : harness_(frameSeconds) {
  // Screen's size is static state, so constructing another rig sets it again for everyone.
  plat::ui::Screen::setSize(kScreenWidth, kScreenHeight);
  plat::GameObject& cameraObject = engine().CreateObject("Main Camera");
  cameraObject.setTag("MainCamera");
  // No position is set, which leaves the camera at the origin.
  camera_ = cameraObject.AddComponent<plat::Camera>();
}

plat::phys::BoxCollider& StageRig::box(const std::string& name, const plat::Vector3& position,
                                       const plat::Vector3& size, plat::GameObject* parent) {
  auto& collider = placed<plat::phys::BoxCollider>(engine(), name, position, parent);
  collider.setSize(size);
  return collider;
}

plat::phys::SphereCollider& StageRig::sphere(const std::string& name, const plat::Vector3& position, float radius,
                                             plat::GameObject* parent) {
  auto& collider = placed<plat::phys::SphereCollider>(engine(), name, position, parent);
  collider.setRadius(radius);
  return collider;
}

plat::phys::CapsuleCollider& StageRig::capsule(const std::string& name, const plat::Vector3& position, float radius,
                                               float height, int direction) {
  auto& collider = placed<plat::phys::CapsuleCollider>(engine(), name, position, nullptr);
  collider.setRadius(radius);
  collider.setHeight(height);
  collider.setDirection(direction);
  return collider;
}

// The body joins the collider's own object, so the two move together. With gravity off, a
// non-kinematic body starts moving only through forces, velocities or contacts.
plat::phys::Rigidbody& StageRig::body(plat::phys::Collider& collider, bool kinematic) {
  auto& rb = collider.gameObject().AddComponent<plat::phys::Rigidbody>();
  rb.setIsKinematic(kinematic);
  rb.setUseGravity(false);
  return rb;
}

}  // namespace testing_support

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

using plat::Vector3;

void expectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(TransformTurnsTest, DirectionsEulerRotateAndLookAt) {
  testing_support::Harness h;
  plat::GameObject& parent = h.engine().CreateObject("parent");
  plat::GameObject& child = h.engine().CreateObject("child", &parent);
  plat::Transform& t = child.transform();
  parent.transform().setEulerAngles({0, 90, 0});
  expectNear(t.forward(), Vector3::right);
  expectNear(t.right(), Vector3::back);
  expectNear(t.up(), Vector3::up);
  expectNear(t.eulerAngles(), {0, 90, 0});
  expectNear(t.localEulerAngles(), {0, 0, 0});

  t.Rotate({90, 0, 0});  // pitch about its own x axis (world -z): forward goes down
  expectNear(t.forward(), Vector3::down);
  t.setLocalEulerAngles({});
  t.Rotate({0, 0, 1}, 90.0f, plat::Space::World);  // about world z: forward (x) turns to y
  expectNear(t.forward(), Vector3::up);
  t.setEulerAngles({0, 0, 0});
  t.Rotate({0, 90, 0}, plat::Space::World);
  expectNear(t.forward(), Vector3::right);
  expectNear(t.InverseTransformDirection(Vector3::right), Vector3::forward);

  t.setPosition({1, 0, 0});
  t.LookAt({1, 0, 5});
  expectNear(t.forward(), Vector3::forward);
  t.LookAt({1, 0, 0});
  expectNear(t.forward(), Vector3::forward);  // a target at its own position leaves it
}

}  // namespace

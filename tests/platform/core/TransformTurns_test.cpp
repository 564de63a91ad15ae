#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/VectorExpect.h"

namespace {

using plat::Vector3;

void expectTurnNear(const Vector3& a, const Vector3& b) { testing_support::expectNear(a, b, 1e-5f); }

TEST(TransformTurnsTest, DirectionsEulerRotateAndLookAt) {
  testing_support::Harness h;
  plat::GameObject& parent = h.engine().CreateObject("parent");
  plat::GameObject& child = h.engine().CreateObject("child", &parent);
  plat::Transform& t = child.transform();
  parent.transform().setEulerAngles({0, 90, 0});
  expectTurnNear(t.forward(), Vector3::right);
  expectTurnNear(t.right(), Vector3::back);
  expectTurnNear(t.up(), Vector3::up);
  expectTurnNear(t.eulerAngles(), {0, 90, 0});
  expectTurnNear(t.localEulerAngles(), {0, 0, 0});

  t.Rotate({90, 0, 0});  // pitch about its own x axis (world -z): forward goes down
  expectTurnNear(t.forward(), Vector3::down);
  t.setLocalEulerAngles({});
  t.Rotate({0, 0, 1}, 90.0f, plat::Space::World);  // about world z: forward (x) turns to y
  expectTurnNear(t.forward(), Vector3::up);
  t.setEulerAngles({0, 0, 0});
  t.Rotate({0, 90, 0}, plat::Space::World);
  expectTurnNear(t.forward(), Vector3::right);
  expectTurnNear(t.InverseTransformDirection(Vector3::right), Vector3::forward);

  t.setPosition({1, 0, 0});
  t.LookAt({1, 0, 5});
  expectTurnNear(t.forward(), Vector3::forward);
  t.LookAt({1, 0, 0});
  expectTurnNear(t.forward(), Vector3::forward);  // a target at its own position leaves it
}

}  // namespace

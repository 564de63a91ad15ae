// The craft steering's thrust by what the sphere cast ahead finds.
#include "base/refinery/Aircraft.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

plat::GameObject& box(plat::Engine& e, const char* name, const plat::Vector3& at) {
  plat::GameObject& o = e.CreateObject(name);
  o.transform().setPosition(at);
  o.AddComponent<plat::phys::BoxCollider>().setSize({1.0f, 1.0f, 1.0f});
  return o;
}

// A craft at the origin flying along +z at 5 units a second toward a target a little off
// its axis. The target in the sweep ahead stops the thrust, the craft only turns; an
// obstacle in the sweep caps the thrust at its distance; an open sweep gives full thrust.
TEST(AircraftSteering, TheSweepAheadDecidesTheThrust) {
  struct Case {
    const char* what;
    plat::Vector3 target;
    bool obstacle;         // a box at (0, 0, 3) between the craft and the target
    float expectedThrust;  // mass 1 and thrust factor 10: full thrust is 10
  };
  const Case cases[] = {
      {"target in the sweep", {0.3f, 0.0f, 3.0f}, false, 0.0f},
      {"obstacle in the sweep", {0.3f, 0.0f, 8.0f}, true, 2.5f},
      {"open sweep", {3.0f, 0.0f, 3.0f}, false, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;  // a craft without a dredger asks to lose the steering
    testing_support::Harness h;
    plat::Engine& e = h.engine();
    plat::GameObject& target = box(e, "target", c.target);
    if (c.obstacle) box(e, "rock", {0.0f, 0.0f, 3.0f});
    plat::GameObject& craft = e.CreateObject("Dredger");
    auto& body = craft.AddComponent<plat::phys::Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({0.0f, 0.0f, 5.0f});
    auto& steering = craft.AddComponent<Aircraft>();
    steering.m_speed = 10.0f;
    steering.m_angleSpeed = 1000.0f;
    steering.m_alwaysFly = true;
    steering.setTarget(target);
    h.frames(1);  // Start
    craft.transform().setPosition(plat::Vector3::zero);
    craft.transform().setRotation(plat::Quaternion::identity);
    body.setVelocity({0.0f, 0.0f, 5.0f});

    h.fixedSteps(1);
    const float dt = e.time().fixedDeltaTime();
    EXPECT_NEAR((body.velocity() - plat::Vector3{0.0f, 0.0f, 5.0f}).magnitude() / dt, c.expectedThrust, 0.05f);
    EXPECT_GT(plat::Quaternion::Angle(craft.transform().rotation(), plat::Quaternion::identity), 0.0f) << "it turns";
  }
}

}  // namespace

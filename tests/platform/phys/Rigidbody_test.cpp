/*
 * Steps rigid bodies on a stage and compares their velocity, position and turn with values worked
 * out from the step length of 0.02 s. Setters and added forces come first, then steps run the
 * integration, then the body is read back. BodyStage supplies the bodies, which have no collider
 * unless a test adds one.
 */
#include "platform/phys/Rigidbody.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Quaternion;
using plat::Vector3;
using plat::phys::Rigidbody;
using testing_support::StageRig;

struct BodyStage : StageRig {
  // Angular drag is cleared so that spin results need no damping term. Gravity stays on, so tests
  // that need an undisturbed velocity switch it off themselves.
  Rigidbody& make(const Vector3& position = Vector3::zero) {
    plat::GameObject& object = engine().CreateObject("body");
    object.transform().setPosition(position);
    auto& body = object.AddComponent<Rigidbody>();
    body.setAngularDrag(0.0f);
    return body;
  }
};

TEST(RigidbodyIntegration, VelocityDragAndGravityFollowTheStepFormula) {
  BodyStage stage;
  Rigidbody& body = stage.make();
  body.setVelocity({1, 0, 0});
  body.setDrag(0.5f);
  stage.steps(2);
  // v = (v + g dt) / (1 + drag dt); x += v dt, twice.
  const float dt = 0.02f;
  Vector3 v{1, 0, 0}, x;
  // The order matters: gravity, then drag, then the move with the new velocity. In the first step
  // x speed falls from 1 to 1 / 1.01 = 0.9901, and the body moves 0.0198.
  for (int i = 0; i < 2; ++i) {
    v += Vector3{0, -9.81f, 0} * dt;
    v *= 1.0f / (1.0f + 0.5f * dt);
    x += v * dt;
  }
  EXPECT_TRUE(body.velocity().Equals(v));
  EXPECT_TRUE(body.position().Equals(x));

  body.setIsKinematic(true);
  stage.steps(3);
  EXPECT_TRUE(body.position().Equals(x));  // kinematic: only writes move it
  body.setPosition({5, 5, 5});
  // The write shows on the transform at once, with no step in between.
  EXPECT_EQ(body.transform().position(), (Vector3{5, 5, 5}));
}

TEST(RigidbodyIntegration, AForceAddedOutsideAStepActsInTheNextOnly) {
  BodyStage stage;
  Rigidbody& body = stage.make();
  body.setUseGravity(false);
  body.setMass(2.0f);
  body.AddForce({4, 0, 0});
  EXPECT_TRUE(body.velocity().Equals(Vector3::zero));
  stage.steps(1);
  EXPECT_FLOAT_EQ(body.velocity().x, 4.0f / 2.0f * 0.02f);
  stage.steps(1);
  // The speed is unchanged after a second step, so the force was used up by the first.
  EXPECT_FLOAT_EQ(body.velocity().x, 0.04f);

  body.transform().setRotation(Quaternion::Euler(0, 90, 0));
  body.AddRelativeForce({0, 0, 2});  // forward turned to +x
  stage.steps(1);
  // The turned force adds 2 / 2 * 0.02 = 0.02 to the 0.04 already there.
  EXPECT_NEAR(body.velocity().x, 0.06f, 1e-6f);

  testing_support::LogCapture log;
  body.AddForce({NAN, 0, 0});
  body.setMass(0.0f);
  // Both bad values are refused with one warning each, and the mass keeps its earlier 2.
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 2);
  EXPECT_EQ(body.mass(), 2.0f);
}

TEST(RigidbodyIntegration, ConstraintsFreezeAxesAndTheTurnRateIsCapped) {
  BodyStage stage;
  Rigidbody& body = stage.make();
  body.setConstraints(plat::phys::kFreezePositionY | plat::phys::kFreezeRotationX);
  body.setVelocity({1, 1, 0});
  body.setAngularVelocity({3, 0, 0});
  stage.steps(1);
  // Gravity is on here, so the zero shows that the frozen axis drops both the set speed and the
  // pull of the step.
  EXPECT_EQ(body.velocity().y, 0.0f);
  EXPECT_EQ(body.position().y, 0.0f);
  EXPECT_TRUE(body.angularVelocity().Equals(Vector3::zero));

  body.setConstraints(plat::phys::kFreezePosition);
  body.setAngularVelocity({0, 20, 0});
  stage.steps(1);
  EXPECT_NEAR(body.angularVelocity().magnitude(), 7.0f, 1e-5f);
  // One step turned 7 rad/s * 0.02 s about y.
  EXPECT_NEAR(body.rotation().eulerAngles().y, 0.14f * 57.2957795f, 1e-3f);
}

TEST(RigidbodyIntegration, TorqueTurnsOverTheBoundsInertia) {
  BodyStage stage;
  Rigidbody& body = stage.make();
  body.setUseGravity(false);
  body.gameObject().AddComponent<plat::phys::BoxCollider>().setSize({2, 2, 2});
  body.AddTorque({0, 1, 0});
  stage.steps(1);
  // A 2 m cube of 1 kg: I = m (4 + 4) / 12 about every axis.
  EXPECT_NEAR(body.angularVelocity().y, 1.0f / (8.0f / 12.0f) * 0.02f, 1e-6f);
}

TEST(RigidbodyIntegration, AThrusterPushesItsBodyForwardEachStepWhileOn) {
  BodyStage stage;
  Rigidbody& body = stage.make();
  body.setUseGravity(false);
  plat::GameObject& nozzle = stage.engine().CreateObject("nozzle", &body.gameObject());
  nozzle.transform().setLocalRotation(Quaternion::Euler(0, -90, 0));  // forward is -x
  auto& thruster = nozzle.AddComponent<plat::phys::Thruster>();
  thruster.setForce(1.0f);
  stage.steps(1);  // Start
  stage.steps(2);
  float pushed = body.velocity().x;
  EXPECT_LT(pushed, 0.0f);
  thruster.setEnabled(false);
  stage.steps(2);
  // Speed already gained stays; switching the thruster off only ends further pushing.
  EXPECT_FLOAT_EQ(body.velocity().x, pushed);
}

}  // namespace

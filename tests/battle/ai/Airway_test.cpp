/*
 * Flies a body with an Airway component through physics steps and checks thrust, obstacle
 * avoidance and the flight values. On a step the component measures the distance to its target,
 * turns towards it and thrusts while out of range. RayDetection looks for a free heading past an
 * obstacle; _idealRot holds that heading and currentObstacleCheckPoint the point to pass, after
 * which the heading returns to targetRot. Tests take a step first where they need these fields
 * filled, then call or overwrite them directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/ai/Airway.h"
#include "battle/factories/UnitComponents.h"
#include "core/tables/rows/Units.h"
#include "platform/core/Engine.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Quaternion;
using plat::Vector3;
using testing_support::StageRig;

struct Flyer {
  plat::Ref<plat::phys::Rigidbody> body;
  plat::Ref<Airway> airway;
};

// A free body without collider (its offset term is 0) at the point, facing along facing.
Flyer flyer(StageRig& stage, const Vector3& at, const Vector3& facing) {
  auto& object = stage.engine().CreateObject("flyer");
  object.transform().setPosition(at);
  object.transform().setRotation(Quaternion::LookRotation(facing));
  auto& body = object.AddComponent<plat::phys::Rigidbody>();
  // With gravity and drag off, a change in velocity comes from the component's thrust alone.
  body.setUseGravity(false);
  body.setDrag(0.0f);
  auto& airway = object.AddComponent<Airway>();
  return {body, airway};
}

TEST(AirwayTest, ThrustStopsWhenTheTargetInSightIsWithinRange) {
  StageRig stage;
  auto& goal = stage.box("goal", {0, 0, 5});
  Flyer f = flyer(stage, {}, Vector3::forward);
  f.airway->Target(&goal.gameObject());
  // Nothing is within a range of 0, so the first step is sure to thrust while it measures the
  // distance.
  f.airway->range = 0.0f;
  stage.steps(1);
  const float measured = f.airway->distanceToTarget;
  // The box is centred at z 5 and its near face is at 4.5, so the distance runs to the surface and
  // not to the centre.
  EXPECT_NEAR(measured, 4.5f, 1e-4f) << "to the point the line hit on the target";
  EXPECT_GT(f.body->velocity().z, 0.0f) << "out of range: thrust";
  EXPECT_FALSE(f.airway->inRange());

  struct Case {
    float range;
    bool thrust;
  };
  // The limit itself counts as in range: at exactly the measured distance there is no thrust, and
  // 0.01 less brings it back.
  for (Case c : {Case{measured + 0.5f, false}, Case{measured, false}, Case{measured - 0.01f, true}}) {
    // Each case starts again from rest at the origin. Otherwise the speed and drift of the case
    // before would change both the distance and the result.
    f.body->setVelocity(Vector3::zero);
    f.body->transform().setPosition(Vector3::zero);
    f.airway->range = c.range;
    stage.steps(1);
    EXPECT_EQ(f.body->velocity().magnitude() > 0.0f, c.thrust) << "range " << c.range;
  }
}

// A wall 10 ahead along +x, free past 3 degrees of yaw and past 5 degrees about z.
plat::phys::BoxCollider& wall(StageRig& stage) {
  // The front face is at x 10, reaching 0.45 to each side and 0.8 up and down. A yaw of 2 degrees
  // arrives 0.35 to the side and hits, 3 degrees arrives at 0.52 and passes. About z, 4 degrees
  // arrives at 0.70 and hits, 5 degrees at 0.87 and passes.
  return stage.box("wall", {10.5f, 0, 0}, {1.0f, 1.6f, 0.9f});
}

TEST(AirwayTest, TheScanTakesTheSmallerFreeTurnAndHoldsItPastTheObstacle) {
  StageRig stage;
  wall(stage);
  auto& goal = stage.box("goal", {20, 0, 0});
  Flyer f = flyer(stage, {}, Vector3::right);
  f.airway->Target(&goal.gameObject());
  // This step sets targetRot, against which the chosen heading is measured below.
  stage.steps(1);

  Quaternion turn = f.airway->RayDetection();
  EXPECT_NEAR(Quaternion::Angle(turn, Quaternion::AngleAxis(3.0f, Vector3::up)), 0.0f, 1e-3f)
      << "yaw at 3 degrees beats the 5 degrees about z";
  EXPECT_NEAR(f.airway->currentObstacleCheckPoint.x, 10.0f, 1e-4f) << "the obstacle point ahead";
  Quaternion held = f.airway->_idealRot;
  EXPECT_NEAR(Quaternion::Angle(held, f.airway->targetRot), 3.0f, 1e-2f);
  stage.steps(3);
  EXPECT_EQ(f.airway->_idealRot, held) << "avoiding: the heading chosen at detection stays";
}

TEST(AirwayTest, WithAColliderTheEmptyHitOffsetMakesEveryTurnAFullCircle) {
  StageRig stage;
  wall(stage);
  Flyer f = flyer(stage, {}, Vector3::right);
  auto& box = f.body->gameObject().AddComponent<plat::phys::BoxCollider>();
  box.setSize({0.2f, 0.2f, 0.2f});
  Quaternion turn = f.airway->RayDetection();
  // The offset for an empty hit is infinite, and a turn of 360 degrees is the same rotation as
  // none, so the angle to identity is 0.
  EXPECT_NEAR(Quaternion::Angle(turn, Quaternion::identity), 0.0f, 1e-3f);
  EXPECT_TRUE(std::isinf(f.airway->getShipAngleOffset(plat::phys::RaycastHit{})));
}

TEST(AirwayTest, PassingTheObstaclePointTurnsBackToTheTargetOnThatStep) {
  StageRig stage;
  auto& goal = stage.box("goal", {5, 0, 5});
  Flyer f = flyer(stage, {}, Vector3::forward);
  f.airway->Target(&goal.gameObject());
  stage.steps(1);
  // The body is at the origin facing +z, so a point at z -1 already lies behind it.
  f.airway->currentObstacleCheckPoint = {0, 0, -1};
  // The goal lies at 45 degrees, so a heading of 90 can only become targetRot if the step really
  // turns back.
  f.airway->_idealRot = Quaternion::AngleAxis(90.0f, Vector3::up);
  stage.steps(1);
  // A zero vector stands for no obstacle being passed.
  EXPECT_EQ(f.airway->currentObstacleCheckPoint, Vector3::zero);
  EXPECT_EQ(f.airway->_idealRot, f.airway->targetRot);
}

TEST(AirwayTest, WithoutTargetNothingMovesAndRecordsSetTheFlightValues) {
  StageRig stage;
  Flyer f = flyer(stage, {}, Vector3::forward);
  stage.steps(3);
  EXPECT_EQ(f.body->velocity(), Vector3::zero);
  EXPECT_EQ(f.airway->getAngleToTarget(), 0.0f);
  EXPECT_FALSE(f.airway->isObstacle(f.body->gameObject()));

  Ship record;
  record.speed = 3.0f;
  record.lockSpeed = 2.0f;
  // The record's range is kept between 1 and 100: 0.5 is raised to 1, 40 stays and 300 is cut to
  // 100.
  for (auto [given, kept] : {std::pair{0.5f, 1.0f}, std::pair{40.0f, 40.0f}, std::pair{300.0f, 100.0f}}) {
    record.range = given;
    f.airway->init(record);
    EXPECT_FLOAT_EQ(f.airway->range, kept);
  }
  // The record's speed of 3 is multiplied by 5.
  EXPECT_FLOAT_EQ(f.airway->speed, 15.0f);
  EXPECT_FLOAT_EQ(f.airway->angleSpeed, record.LockSpeed());
  // 26.565 degrees is the angle whose tangent is 1/2, and 53.13 is twice that. The expression
  // comes to about 22.9; the tolerance covers the rounded angles.
  EXPECT_NEAR(Airway::getAngleSpeed(2.0f, 4.0f, 1.0f, 2.0f), 2.0f * 26.565f / (5.0f * 2.0f * 3.14159265f * 53.13f / 360.0f / 2.0f),
              1e-2f);
}

TEST(AirwayTest, ATemplateGivesTheTargetAndTheFlightValues) {
  StageRig stage;
  RegisterUnitComponents();
  // The target is given by name and ends up as the child called goal.
  nlohmann::json fields = {{"target", "goal"}, {"range", 4.0f},      {"scanDistance", 30.0f},
                           {"speed", 6.0f},    {"angleSpeed", 20.0f}, {"angleStep", 2.0f}};
  auto model = plat::ui::TemplateBuilder("flyer")
                   .component("Rigidbody")
                   .component("Airway", fields)
                   .child(plat::ui::TemplateBuilder("goal").position({0, 0, 5}))
                   .build();
  auto* airway = model->Instantiate(stage.engine()).GetComponent<Airway>();
  ASSERT_NE(airway, nullptr);
  ASSERT_NE(airway->Target(), nullptr);
  EXPECT_EQ(airway->Target()->name(), "goal");
  EXPECT_FLOAT_EQ(airway->range, 4.0f);
  EXPECT_FLOAT_EQ(airway->scanDistance, 30.0f);
  EXPECT_FLOAT_EQ(airway->speed, 6.0f);
  EXPECT_FLOAT_EQ(airway->angleSpeed, 20.0f);
  EXPECT_FLOAT_EQ(airway->angleStep, 2.0f);

  // Without fields the component has no target and keeps its own defaults.
  auto plain = plat::ui::TemplateBuilder("plain").component("Airway").build();
  auto* defaults = plain->Instantiate(stage.engine()).GetComponent<Airway>();
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->Target(), nullptr);
  EXPECT_FLOAT_EQ(defaults->range, 1.0f);
  EXPECT_FLOAT_EQ(defaults->scanDistance, 20.0f);
}

}  // namespace

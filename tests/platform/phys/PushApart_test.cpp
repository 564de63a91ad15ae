#include "platform/phys/PushApart.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/StageRig.h"

namespace {

using plat::Vector3;
using plat::phys::BoxCollider;
using plat::phys::Rigidbody;
using testing_support::StageRig;

struct PushStage : StageRig {
  // A unit box on a free body, as the defence editor sets its units up for the pass.
  Rigidbody& unit(const char* name, const Vector3& position, bool pushApart = true) {
    Rigidbody& body = this->body(box(name, position), false);
    body.setDrag(10.0f);
    body.setConstraints(plat::phys::kFreezeRotation);
    body.setPushApart(pushApart);
    return body;
  }
};

TEST(PushApart, MovesBothHalfThePenetrationAlongTheLeastAxis) {
  struct Case {
    const char* what;
    Vector3 other;
    Vector3 first, second;
  };
  const Case cases[] = {
      {"x least", {0.6f, 0.1f, 0.0f}, {-0.2f, 0, 0}, {0.8f, 0.1f, 0}},
      {"z least, other below", {0.2f, 0.0f, -0.7f}, {0, 0, 0.15f}, {0.2f, 0, -0.85f}},
      {"y least", {0.1f, 0.9f, 0.1f}, {0, -0.05f, 0}, {0.1f, 0.95f, 0.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PushStage stage;
    Rigidbody& a = stage.unit("a", Vector3::zero);
    Rigidbody& b = stage.unit("b", c.other);
    stage.steps(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(a.position()[i], c.first[i], 1e-5f);
      EXPECT_NEAR(b.position()[i], c.second[i], 1e-5f);
    }
  }
}

TEST(PushApart, LeavesBodiesThatDoNotTakePart) {
  enum class Off { NotAsked, Trigger, Frozen, Kinematic };
  for (Off off : {Off::NotAsked, Off::Trigger, Off::Frozen, Off::Kinematic}) {
    SCOPED_TRACE(int(off));
    PushStage stage;
    Rigidbody& a = stage.unit("a", Vector3::zero, off != Off::NotAsked);
    Rigidbody& b = stage.unit("b", {0.5f, 0, 0});
    if (off == Off::Trigger) a.gameObject().GetComponent<BoxCollider>()->setIsTrigger(true);
    if (off == Off::Frozen) a.setConstraints(plat::phys::kFreezeAll);
    if (off == Off::Kinematic) a.setIsKinematic(true);
    stage.steps(3);
    EXPECT_EQ(a.position(), Vector3::zero);
    EXPECT_EQ(b.position(), (Vector3{0.5f, 0, 0}));
  }
}

TEST(PushApart, PairsGoInRegistrationOrderAndTheRowSettles) {
  PushStage stage;
  // Registered c, a, b: the pass takes (c, a), (c, b), (a, b), each on the places the
  // pairs before it left.
  Rigidbody& c = stage.unit("c", {1.6f, 0, 0});
  Rigidbody& a = stage.unit("a", {0.0f, 0, 0});
  Rigidbody& b = stage.unit("b", {0.8f, 0, 0});
  stage.steps(1);
  // (c, b) overlap 0.2: c 1.7, b 0.7; then (a, b) overlap 0.3: a -0.15, b 0.85.
  EXPECT_NEAR(c.position().x, 1.7f, 1e-5f);
  EXPECT_NEAR(a.position().x, -0.15f, 1e-5f);
  EXPECT_NEAR(b.position().x, 0.85f, 1e-5f);
  stage.steps(20);
  std::vector<Rigidbody*> row{&a, &b, &c};
  for (std::size_t i = 0; i + 1 < row.size(); ++i) {
    EXPECT_GE(row[i + 1]->position().x - row[i]->position().x, 1.0f - 1e-4f) << i;
  }
}

}  // namespace

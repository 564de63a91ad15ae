#include "core/tools/ToolKit.h"

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/phys/Collider.h"
#include "tests/support/StageRig.h"

namespace {

// What the distance reads of a unit: its placement and its collider.
class Unit : public plat::Behaviour {
 public:
  plat::Ref<plat::phys::Collider> m_colider;
};

Unit& unit(testing_support::StageRig& stage, const std::string& name, const plat::Vector3& at, bool withBox) {
  auto& object = stage.engine().CreateObject(name);
  object.transform().setPosition(at);
  auto& u = object.AddComponent<Unit>();
  if (withBox) {
    auto& box = object.AddComponent<plat::phys::BoxCollider>();
    box.setSize({1, 2, 2});  // diagonal 3
    u.m_colider = box;
  }
  return u;
}

TEST(UnitDistanceTest, CentreDistanceLessAQuarterOfTheDiagonals) {
  testing_support::StageRig stage;
  Unit& a = unit(stage, "a", {0, 0, 0}, true);
  Unit& apart = unit(stage, "apart", {2.5f, 0, 0}, true);
  Unit& overlapping = unit(stage, "overlapping", {0, 0.5f, 0}, true);
  Unit& bare = unit(stage, "bare", {0, 0, 0}, false);
  Unit& bareToo = unit(stage, "bareToo", {0, 0, 1}, false);
  // 2.5 − (3 + 3) / 4 and |0.5 − 1.5|: closer than their sizes still reads positive.
  EXPECT_FLOAT_EQ(ToolKit::Distance(a, apart), 1.0f);
  EXPECT_FLOAT_EQ(ToolKit::Distance(a, overlapping), 1.0f);
  EXPECT_FLOAT_EQ(ToolKit::Distance(bare, bareToo), 1.0f);
  // A rotated collider counts with its world box.
  apart.transform().setEulerAngles({0, 90, 0});
  EXPECT_FLOAT_EQ(ToolKit::Distance(a, apart), 2.5f - (3.0f + std::sqrt(2.0f * 2 + 2 * 2 + 1)) / 4.0f);
}

}  // namespace

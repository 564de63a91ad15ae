#include "platform/phys/Shape.h"

#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/phys/Physics.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Quaternion;
using plat::Vector3;
using plat::phys::BoxPair;
using plat::phys::ClassifyBoxes;
using plat::phys::WorldShape;

WorldShape box(const Vector3& center, const Vector3& half, const Quaternion& rotation = Quaternion::identity) {
  return WorldShape::Box(center, half, rotation);
}

TEST(ClassifyBoxes, SettlesOnlyClearCases) {
  const Vector3 unit{0.5f, 0.5f, 0.5f};
  struct Case {
    std::string name;
    WorldShape other;
    BoxPair expected;
  };
  const Case cases[] = {
      {"a wide gap", box({2.0f, 0, 0}, unit), BoxPair::Apart},
      {"deep overlap", box({0.5f, 0.2f, 0}, unit), BoxPair::Overlapping},
      {"faces touching", box({1.0f, 0, 0}, unit), BoxPair::Unsure},
      {"a gap within the slack", box({1.01f, 0, 0}, unit), BoxPair::Unsure},
      // The boxes' world boxes overlap; only the turned box's own face axis parts them.
      {"turned, corner clear", box({1.0f, 1.0f, 0}, unit, Quaternion::Euler(0, 0, 45)), BoxPair::Apart},
      {"one inside the other", box({0.1f, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Euler(10, 20, 30)),
       BoxPair::Overlapping},
  };
  const WorldShape origin = box(Vector3::zero, unit);
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyBoxes(origin, c.other, 0.04 * 1.7321 + 1e-3, 0.01 * 1.7321 + 1e-4), c.expected) << c.name;
    EXPECT_EQ(ClassifyBoxes(c.other, origin, 0.04 * 1.7321 + 1e-3, 0.01 * 1.7321 + 1e-4), c.expected) << c.name;
  }
}

// Random turned boxes: the overlap query (which settles clear cases by the separating axes
// and asks the pair test otherwise) agrees with a point sample of the two boxes wherever
// the sample is conclusive.
TEST(ClassifyBoxes, OverlapQueryAgreesWithPointSamples) {
  testing_support::StageRig stage;
  stage.box("fixed", Vector3::zero, {1.0f, 0.6f, 1.4f});
  std::mt19937 random(5);
  std::uniform_real_distribution<float> spot(-1.6f, 1.6f), angle(0.0f, 360.0f), size(0.1f, 0.8f);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  int settled = 0;
  for (int i = 0; i < 300; ++i) {
    Vector3 center{spot(random), spot(random), spot(random)};
    Vector3 half{size(random), size(random), size(random)};
    Quaternion turn = Quaternion::Euler(angle(random), angle(random), angle(random));
    bool found = !plat::phys::Physics::OverlapBox(center, half, turn).empty();
    // A sampled point of the query box inside the fixed one proves an overlap.
    bool sampledInside = false;
    for (int k = 0; k < 400 && !sampledInside; ++k) {
      Vector3 local{half.x * unit(random), half.y * unit(random), half.z * unit(random)};
      Vector3 p = center + turn * local;
      sampledInside = std::fabs(p.x) < 0.5f && std::fabs(p.y) < 0.3f && std::fabs(p.z) < 0.7f;
    }
    if (sampledInside) {
      EXPECT_TRUE(found) << "case " << i;
      ++settled;
    }
  }
  EXPECT_GT(settled, 30);
}

}  // namespace

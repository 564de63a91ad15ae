/*
 * Checks the shape arithmetic under the queries: sorting box pairs into apart, overlapping or
 * unsure, the world bounds of turned boxes, and the test for finite values. Most checks work on
 * WorldShape values directly; one goes through Physics::OverlapBox on a stage. Expected results
 * come from a second, plainer calculation or from hand-picked cases, and the random ones use fixed
 * seeds.
 */
#include "platform/phys/Shape.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/phys/Physics.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Quaternion;
using plat::Vector3;
using plat::phys::BoxPair;
using plat::phys::ClassifyBoxes;
using plat::phys::WorldShape;

// Takes half extents, unlike the stage's box, which takes full sizes.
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
  // The unit boxes are 1 wide, so centres 2 apart leave a gap of 1 and centres 1.01 apart a gap of
  // 0.01. For the turned box, the centres are 1.414 apart on the diagonal; the corner reaches
  // 0.707 and the turned face 0.5, leaving 0.207 between them.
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
    // The two tolerances come to about 0.0703 and 0.0174. The 0.01 gap is below both, so it must
    // stay Unsure.
    EXPECT_EQ(ClassifyBoxes(origin, c.other, 0.04 * 1.7321 + 1e-3, 0.01 * 1.7321 + 1e-4), c.expected) << c.name;
    // The answer must not depend on which box is given first.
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
      // These are half the sizes given to the fixed box, 1, 0.6 and 1.4, and must change with
      // them. The strict comparison leaves out points on the surface, which would prove no real
      // overlap.
      sampledInside = std::fabs(p.x) < 0.5f && std::fabs(p.y) < 0.3f && std::fabs(p.z) < 0.7f;
    }
    // The check goes one way only. Finding no point among 400 does not prove the boxes apart,
    // since a thin overlap can be missed, so those cases are passed over.
    if (sampledInside) {
      EXPECT_TRUE(found) << "case " << i;
      ++settled;
    }
  }
  // Guards against an empty success: if the ranges were changed so that few boxes overlapped, the
  // expectation above would hardly run.
  EXPECT_GT(settled, 30);
}

// The box's extents as the turned unit axes give them, each column a full product.
Vector3 extentsByColumns(const WorldShape& shape) {
  // Each turned axis adds the size of its components times that axis's half extent. With half
  // extents of 1 and a 45 degree turn about z, x gets 0.707 + 0.707 = 1.414. The order of the
  // additions is part of the reference, because rounding depends on it.
  const plat::Basis basis = plat::toBasis(shape.rotation);
  Vector3 extents;
  for (int i = 0; i < 3; ++i) {
    Vector3 unit;
    unit[i] = 1.0f;
    Vector3 column = basis * unit;
    extents.x += std::fabs(column.x) * shape.halfExtents[i];
    extents.y += std::fabs(column.y) * shape.halfExtents[i];
    extents.z += std::fabs(column.z) * shape.halfExtents[i];
  }
  return extents;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal and a NaN as unequal to itself.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

TEST(WorldShapeBounds, BoxExtentsMatchTheTurnedAxesBitForBit) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> angle(-360.0f, 360.0f);
  std::uniform_real_distribution<float> size(0.001f, 40.0f);
  // Quarter and half turns, and a quaternion with negative zeros, bring in matrix entries at or
  // near zero, where a shortcut could differ in sign or rounding from the full product.
  std::vector<Quaternion> turns = {Quaternion::identity, Quaternion::Euler(90, 0, 0), Quaternion::Euler(0, 180, 0),
                                   Quaternion::Euler(0, 0, -90), Quaternion(-0.0f, 0.0f, -0.0f, 1.0f)};
  for (int i = 0; i < 500; ++i) turns.push_back(Quaternion::Euler(angle(random), angle(random), angle(random)));
  for (std::size_t i = 0; i < turns.size(); ++i) {
    WorldShape shape = box({1, -2, 3}, {size(random), size(random), size(random)}, turns[i]);
    Vector3 expected = extentsByColumns(shape);
    Vector3 got = shape.bounds().extents;
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(sameBits(got[axis], expected[axis])) << "turn " << i;
  }
  // A turn that is not finite spreads into every extent, as the full product does.
  float inf = std::numeric_limits<float>::infinity();
  WorldShape broken = box({0, 0, 0}, {1, 1, 1}, Quaternion(inf, 0.0f, 0.0f, 1.0f));
  Vector3 expected = extentsByColumns(broken);
  Vector3 got = broken.bounds().extents;
  for (int axis = 0; axis < 3; ++axis) {
    // NaNs are matched only as NaNs, since their bits are not fixed by the arithmetic; infinity
    // times zero already makes one. Other extents must still be equal in value.
    EXPECT_EQ(std::isnan(got[axis]), std::isnan(expected[axis])) << axis;
    if (!std::isnan(expected[axis])) {
      EXPECT_EQ(got[axis], expected[axis]) << axis;
    }
  }
}

TEST(WorldShapeFinite, EachValueThatIsNotFiniteCounts) {
  const float big = std::numeric_limits<float>::max();
  // Extreme but finite values have to pass: the largest float, a tiny one and negative zero. A
  // check that added the values up could overflow to infinity here and wrongly fail.
  WorldShape shape = box({big, -big, 0.0f}, {big, 1e-38f, -0.0f}, Quaternion(-0.0f, 0.0f, 0.0f, 1.0f));
  shape.radius = -big;
  EXPECT_TRUE(shape.finite());
  // The pointers reach into shape itself, so a write through them changes what finite() reads. A
  // new float member of the shape needs an entry here to be covered.
  float* values[] = {&shape.center.x,     &shape.center.y,     &shape.center.z,     &shape.rotation.x,
                     &shape.rotation.y,   &shape.rotation.z,   &shape.rotation.w,   &shape.halfExtents.x,
                     &shape.halfExtents.y, &shape.halfExtents.z, &shape.radius,       &shape.halfSegment};
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    for (std::size_t i = 0; i < std::size(values); ++i) {
      // The good value is put back after each try, so one bad value at a time has to be enough to
      // fail the check.
      float kept = *values[i];
      *values[i] = bad;
      EXPECT_FALSE(shape.finite()) << "value " << i << " = " << bad;
      *values[i] = kept;
    }
  }
}

}  // namespace

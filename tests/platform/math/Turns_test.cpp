/*
 * Tests turning a vector or rotation towards a target in bounded steps, and reading points from a
 * smooth curve through given points. Both parts check the ends exactly: a step larger than the
 * remainder lands on the target, and the curve meets its points.
 */
#include "platform/math/Turns.h"

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/math/Path.h"

namespace {

using plat::Quaternion;
using plat::Vector3;

TEST(TurnsTest, RotateTowardsIsBoundedAndArrivesExactly) {
  // Angle and length have separate limits: pi / 4 radians allows 45 of the 90 degrees, and the
  // length goes from 2 towards 4 by at most 1, giving 3.
  const Vector3 turned = plat::RotateTowards(Vector3::forward * 2.0f, Vector3::right * 4.0f, plat::Mathf::PI / 4, 1.0f);
  EXPECT_NEAR(turned.magnitude(), 3.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 45.0f, 1e-3f);
  EXPECT_EQ(plat::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 10.0f), Vector3::right);
  EXPECT_EQ(plat::RotateTowards(Vector3::zero, Vector3::up * 3.0f, 1.0f, 1.0f), Vector3::up) << "from zero it moves";

  const Quaternion to = Quaternion::Euler(0, 90, 0);
  // The quaternion form takes its limit in degrees, unlike the vector form.
  EXPECT_NEAR(Quaternion::Angle(plat::RotateTowards(Quaternion::identity, to, 30.0f), Quaternion::identity), 30.0f, 1e-2f);
  EXPECT_TRUE(plat::RotateTowards(Quaternion::identity, to, 120.0f) == to) << "no overshoot";
  EXPECT_TRUE(plat::RotateTowards(to, to, 5.0f).Equals(to));
}

TEST(PathTest, CatmullRomPassesThroughItsPoints) {
  const std::vector<Vector3> path{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  EXPECT_EQ(plat::PointOnPath(path, 0.0f), path[0]);
  // Four points make three segments, so each inner point sits at a multiple of 1/3.
  EXPECT_EQ(plat::PointOnPath(path, 1.0f / 3.0f), path[1]);
  EXPECT_EQ(plat::PointOnPath(path, 2.0f / 3.0f), path[2]);
  EXPECT_EQ(plat::PointOnPath(path, 1.0f), path[3]);
  EXPECT_EQ(plat::PointOnPath(path, 7.0f), path[3]) << "t is clamped";
  // Halfway along the middle segment of a symmetric zig-zag: x halfway, y by the tangents.
  const Vector3 middle = plat::PointOnPath(path, 0.5f);
  // At the middle of a segment the weights are (-1, 9, 9, -1) / 16, so x = (9 + 18 - 3) / 16 = 1.5
  // and y = (9 - 1) / 16 = 0.5.
  EXPECT_NEAR(middle.x, 1.5f, 1e-5f);
  EXPECT_NEAR(middle.y, 0.5f, 1e-5f);
  EXPECT_EQ(plat::CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f), (Vector3{1.25f, 0, 0}));
  EXPECT_EQ(plat::PointOnPath({}, 0.5f), Vector3::zero);
  EXPECT_EQ(plat::PointOnPath({{4, 5, 6}}, 0.5f), (Vector3{4, 5, 6}));
}

}  // namespace

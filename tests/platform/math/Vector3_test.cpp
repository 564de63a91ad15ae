/*
 * Tests vector products, angles, normalizing, blending and conversion between the vector sizes.
 * The expected values fix the left-handed axes and the signs of turns, and they show what comes
 * back for zero, tiny and opposite vectors. Most comparisons use a small tolerance, while Equals
 * and == are tested for their difference in strictness.
 */
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

using plat::Vector2;
using plat::Vector3;

namespace {

// Compares each component separately, so a failure shows which one is off; all three are checked
// even if the first fails.
void expectNearTight(const Vector3& got, const Vector3& want, float tolerance = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace

TEST(Vector3, LeftHandedCrossAndSignedAngles) {
  expectNearTight(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  expectNearTight(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
  // Turning from forward to right about up is a positive (clockwise seen from above) turn.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
  // In two dimensions a positive angle is counterclockwise, with x to the right and y up.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
}

TEST(Vector3, NormalizeAngleAndDistanceEdgeCases) {
  struct Case {
    Vector3 in;
    Vector3 normalized;
  };
  // The second and third inputs lie on either side of the length below which a vector counts as
  // zero: 1e-6 gives zero, 2e-5 a unit vector.
  const Case cases[] = {
      {{3, 4, 0}, {0.6f, 0.8f, 0}},
      {{0.000001f, 0, 0}, {0, 0, 0}},  // below the engine's epsilon: zero, not a unit vector
      {{0.00002f, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) expectNearTight(c.in.normalized(), c.normalized);
  EXPECT_TRUE(Vector2(0.000001f, 0).normalized().Equals(Vector2::zero));

  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up, Vector3::right), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up, Vector3::down), 180.0f);
  // A zero vector has no direction; the angle is defined as 0 and must not be NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
  // Equality is approximate, Equals exact.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
  // The two z values are different floats, so the exact comparison has to tell them apart.
  EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3.000001f)));
}

TEST(Vector3, InterpolationAndMovement) {
  expectNearTight(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), {10, 0, 0});
  expectNearTight(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f), {20, 0, 0});
  // Slerp turns the direction and blends the length: halfway between
  // right * 2 and forward * 4 is the diagonal at length 3.
  const float h = 0.70710678f * 3.0f;
  expectNearTight(Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f), {h, 0, h});
  expectNearTight(Vector3::Slerp(Vector3::right, Vector3::forward, 0.0f), Vector3::right);
  // The factor is clamped, so 5 gives the end point and does not turn further.
  expectNearTight(Vector3::Slerp(Vector3::right, Vector3::forward, 5.0f), Vector3::forward);
  // Opposite vectors still turn (any way round) and keep unit length.
  const Vector3 half = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
  EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::right), 0.0f, 1e-5f);

  expectNearTight(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0});
  // The remaining distance of 1 is less than the step of 3, so the result is the target itself,
  // without overshoot.
  expectNearTight(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), {1, 0, 0});
  expectNearTight(Vector3::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0});
  expectNearTight(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
  // The target has length 5 to show that the projection does not depend on it: the dot product 5
  // divided by the squared length 25, times 5, gives 1.
  expectNearTight(Vector3::Project({1, 1, 0}, {0, 5, 0}), {0, 1, 0});
  expectNearTight(Vector3::ProjectOnPlane({1, 1, 0}, Vector3::up), {1, 0, 0});
}

TEST(Vector3, ConversionsAndIndexing) {
  // The conversions are implicit. Going to two components drops z, and coming back fills it with
  // 0, so the 3 is lost.
  const Vector2 v = Vector3(1, 2, 3);
  EXPECT_TRUE(v.Equals(Vector2(1, 2)));
  const Vector3 back = v;
  EXPECT_TRUE(back.Equals(Vector3(1, 2, 0)));
  const plat::Vector4 w = Vector3(1, 2, 3);
  EXPECT_EQ(w.w, 0.0f);
  Vector3 m(1, 2, 3);
  m[2] = 7;
  EXPECT_EQ(m[2], 7.0f);
  // An index past z has to throw and not read beyond the vector.
  EXPECT_THROW(m[3], std::out_of_range);
}

/*
 * Tests building rotations from angles, axes and directions, combining and blending them, and
 * reading them back as Euler angles. Since one rotation has two quaternions and many Euler
 * triples, results are mostly compared as rotations or by the direction they give a vector, not
 * component by component. The roll test is the exception and compares raw bits.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

using plat::Quaternion;
using plat::Vector3;

namespace {

using testing_support::expectNear;

// Same rotation: q and -q count as one.
void expectSameRotation(const Quaternion& a, const Quaternion& b) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so a
  // magnitude of 1 means the same rotation. The cosine is flat there: a deviation of 1e-5
  // corresponds to about half a degree.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f)
      << "(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") vs (" << b.x << "," << b.y << "," << b.z << ","
      << b.w << ")";
}

}  // namespace

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 in;
    Vector3 readBack;
  };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{80, 200, 350}, {80, 200, 350}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 720 + 45, 0}, {0, 45, 0}},
      {{300, 0, 0}, {300, 0, 0}},
      {{89, 10, 20}, {89, 10, 20}},
      // Straight up or down yaw and roll share an axis: roll folds into yaw.
      {{90, 30, 0}, {90, 30, 0}},
      {{270, 40, 0}, {270, 40, 0}},
      // Pitch past 90 is read back as the equivalent rotation.
      {{100, 0, 0}, {80, 180, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    expectNear(e, c.readBack, 2e-3f);
    for (float angle : {e.x, e.y, e.z}) {
      // Rounding may leave an angle slightly below 0, but 360 itself is not accepted: a full turn
      // has to read back as 0.
      EXPECT_GT(angle, -0.01f);
      EXPECT_LT(angle, 360.0f);
    }
    // The angles read back may differ from those put in, as {80, 180, 180} does from {100, 0, 0},
    // but they must rebuild the same rotation.
    expectSameRotation(Quaternion::Euler(e), q);
  }
}

TEST(Quaternion, WithoutRollIsTheEulerRoundTripWithRollZeroBitForBit) {
  const Vector3 angles[] = {{10, 20, 30}, {-10, -20, -30}, {80, 200, 350}, {0, 0, 0},  {90, 30, 0},
                            {270, 40, 15}, {100, 0, 0},   {89.99f, 10, 20}, {0, 180, 0}, {-0.0f, 0, -5}};
  for (const Vector3& in : angles) {
    SCOPED_TRACE(testing::Message() << in.x << "," << in.y << "," << in.z);
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 e = q.eulerAngles();
    // The reference goes the long way: read the angles, drop the roll, rebuild. withoutRoll has to
    // match it even at pitch 90 and 270, where yaw and roll cannot be told apart.
    const Quaternion expected = Quaternion::Euler(e.x, e.y, 0.0f);
    const Quaternion got = q.withoutRoll();
    const float pairs[4][2] = {{got.x, expected.x}, {got.y, expected.y}, {got.z, expected.z}, {got.w, expected.w}};
    // Comparing the bits also catches 0 against -0, which == would let pass.
    for (const auto& pair : pairs) EXPECT_EQ(std::bit_cast<std::uint32_t>(pair[0]), std::bit_cast<std::uint32_t>(pair[1]));
  }
}

TEST(Quaternion, EulerAppliesZThenXThenYAndProductsApplyRightFirst) {
  const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
  const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right);
  const Quaternion roll = Quaternion::AngleAxis(90, Vector3::forward);
  // The rightmost factor acts first, so this product rolls, then pitches, then yaws.
  expectSameRotation(Quaternion::Euler(90, 90, 90), yaw * pitch * roll);

  struct Case {
    const char* name;
    Quaternion rotation;
    Vector3 forwardBecomes;
  };
  // The two mixed products show that order matters. With pitch first, forward goes down, and the
  // yaw about the vertical leaves it there. With yaw first, forward goes right, which is the pitch
  // axis, so the pitch leaves it there.
  const Case cases[] = {
      {"yaw turns forward to the right", yaw, Vector3::right},
      {"pitch turns forward down", pitch, Vector3::down},
      {"pitch first, then yaw: still down", yaw * pitch, Vector3::down},
      {"yaw first, then pitch: right stays right", pitch * yaw, Vector3::right},
      {"roll leaves forward", roll, Vector3::forward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectNear(c.rotation * Vector3::forward, c.forwardBecomes);
  }
  // Forward does not change under roll, so another vector is needed to fix the direction in which
  // a positive roll turns.
  expectNear(roll * Vector3::right, Vector3::up);
  const Vector3 p(1, 2, 3);
  expectNear((yaw * pitch) * p, yaw * (pitch * p));
  expectSameRotation(yaw * Quaternion::Inverse(yaw), Quaternion::identity);
}

TEST(Quaternion, LookRotationAndFromTo) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  // {0, -1, 0.001f} is almost parallel to up, so the cross product that yields the right axis is
  // tiny and has to be normalized with care. The last case uses an up vector other than the usual
  // one.
  const Case cases[] = {
      {{1, 0, 0}, Vector3::up},  {{1, 0, 1}, Vector3::up},  {{0, -1, 0.001f}, Vector3::up},
      {{3, 4, -5}, Vector3::up}, {{0, 0, -1}, Vector3::up}, {{1, 2, 3}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    expectNear(q * Vector3::forward, c.forward.normalized());
    // The local up lies in the plane of forward and the requested up.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, c.up), 0.0f, 1e-4f);
    // The check on the right axis would also pass with the object upside down; the sign rules that
    // out.
    EXPECT_GE(Vector3::Dot(q * Vector3::up, c.up), 0.0f);
  }
  expectNear(Quaternion::LookRotation({1, 0, 1}).eulerAngles(), {0, 45, 0});
  expectSameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);

  // Forward parallel to up still looks along forward.
  expectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);

  // The capture has to exist before the call, because a zero direction is reported through the log
  // while identity is returned.
  testing_support::LogCapture log;
  expectSameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  EXPECT_TRUE(log.contains("Look rotation viewing vector is zero"));

  expectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::up) * Vector3::forward, Vector3::up);
  // For opposite vectors the cross product is zero and no single axis is defined, so only the
  // direction reached is checked.
  expectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);
  expectSameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, SlerpAndLerpEndpointsAndShortWay) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(40, 170, -20);
  // About a degree from a: here the sine that the slerp formula divides by is close to zero, which
  // the wide pair in b does not exercise.
  const Quaternion close = Quaternion::Euler(11, 21, 30);
  for (const Quaternion& to : {b, close}) {
    expectSameRotation(Quaternion::Slerp(a, to, 0.0f), a);
    expectSameRotation(Quaternion::Slerp(a, to, 1.0f), to);
    expectSameRotation(Quaternion::Slerp(a, to, 7.0f), to);  // clamped
    expectSameRotation(Quaternion::Lerp(a, to, 1.0f), to);
    const Quaternion mid = Quaternion::Slerp(a, to, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(a, to) / 2, 0.05f);
  }
  // The negated quaternion is the same rotation: no spin the long way round.
  const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  expectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Slerp(a, b, 0.5f));
  expectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Lerp(a, b, 0.5f));
  // Unclamped goes on past the end.
  const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::up);
  // Twice a quarter turn is a half turn, so forward ends up pointing back.
  expectNear(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f) * Vector3::forward, Vector3::back);

  EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::identity, quarter), 90.0f);
  // The dot product of a with itself can round to just under 1, and its arccosine would then be a
  // small angle; the result must still be exactly 0.
  EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
  // A zero quaternion or a zero axis cannot be normalized, so identity is returned in place of
  // NaN.
  EXPECT_TRUE(Quaternion::Normalize({0, 0, 0, 0}).Equals(Quaternion::identity));
  EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::zero).Equals(Quaternion::identity));
}

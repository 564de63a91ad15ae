/*
 * Compares matrix results with the same transforms worked out by vector and quaternion operations,
 * then checks inverses, element access and projections. The TRS test also sends each point back
 * through the inverse, so an error in either direction shows up.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/support/VectorExpect.h"

using plat::Matrix4x4;
using plat::Quaternion;
using plat::Vector3;

namespace {

using testing_support::expectNear;

}  // namespace

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenTranslate) {
  const Vector3 position(1, 2, 3);
  const Quaternion rotation = Quaternion::Euler(30, 60, 90);
  const Vector3 scale(2, 3, 4);
  const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, -2, 5}};
  for (const Vector3& p : points) {
    const Vector3 want = position + rotation * Vector3::Scale(scale, p);
    expectNear(m.MultiplyPoint3x4(p), want);
    expectNear(m.MultiplyPoint(p), want);
    // A direction is not moved by translation, so position is left out of the expected value.
    expectNear(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    expectNear(m.inverse().MultiplyPoint3x4(want), p);
  }
  const Matrix4x4 composed = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.values[i], m.values[i], 1e-5f);
  // Rotation and translation leave volume unchanged, so the determinant is the product of the
  // scales: 2 * 3 * 4 = 24.
  EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
}

TEST(Matrix4x4, InverseTransposeAndAccess) {
  const Matrix4x4 m = Matrix4x4::TRS({5, -1, 2}, Quaternion::Euler(10, 20, 30), {1, 2, 1});
  const Matrix4x4 product = m * m.inverse();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(product.at(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  }
  // A zero scale on y makes the matrix singular; the inverse is then the zero matrix, not
  // infinities.
  EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse().Equals(Matrix4x4::zero));
  EXPECT_EQ(m.transpose()(0, 3), m(3, 0));
  // Column 3 holds the translation {5, -1, 2}, hence 5 here and -1 at the end of row 1.
  EXPECT_EQ(m.GetColumn(3).x, 5.0f);
  EXPECT_EQ(m.GetRow(1).w, -1.0f);
  EXPECT_THROW(m(4, 0), std::out_of_range);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
  // The view looks along -z. With 90 degrees vertically, the half height at distance 1 is tan(45)
  // = 1, and the aspect of 2 makes the half width 2, so {2, 1, -1} is a corner of the near plane.
  // Depth runs from -1 at near to 1 at far.
  const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
  expectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});
  expectNear(p.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-3f);
  expectNear(p.MultiplyPoint({2, 1, -1}), {1, 1, -1});
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0, 10);
  expectNear(o.MultiplyPoint({4, -2, -10}), {1, -1, 1});
}

/*
 * Builds, combines and inverts 4x4 matrices and carries points, directions and 4-vectors through
 * them. Indices are checked only in operator(), which GetColumn and GetRow go through; the other
 * code uses at() with loop counters or literals that stay in 0..3. The determinant and the inverse
 * start from the same Minors, so both see the same determinant value. A default matrix is all
 * zeros, so a builder that starts from one writes just its non-zero elements, including the
 * bottom-right 1 that keeps w at 1 for affine results.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace plat {
namespace {

void checkIndex(int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
}

// The twelve 2x2 sub-determinants shared by the determinant and the inverse:
// s from the top two rows, c from the bottom two.
struct Minors {
  float s[6];
  float c[6];
  float det;
};

// Expands the determinant by pairs of rows. s[i] and c[5 - i] use complementary columns: s[0]
// takes columns 0 and 1, c[5] columns 2 and 3. The signs in det follow from that pairing, so
// reordering either array would break both det and the inverse. For the identity only s[0] and
// c[5] are non-zero, giving det = 1.
Minors minors(const Matrix4x4& m) {
  auto e = [&m](int r, int c) { return m.at(r, c); };
  Minors n{};
  n.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  n.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  n.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  n.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  n.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  n.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  n.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  n.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  n.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  n.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  n.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  n.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
  n.det = n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
          n.s[5] * n.c[0];
  return n;
}

}  // namespace

float Matrix4x4::operator()(int row, int column) const {
  checkIndex(row, column);
  return at(row, column);
}

float& Matrix4x4::operator()(int row, int column) {
  checkIndex(row, column);
  return at(row, column);
}

Vector4 Matrix4x4::GetColumn(int index) const {
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

// q must have unit length: toBasis does not normalise it, so another length can stretch the
// result.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const Basis basis = toBasis(q);
  Matrix4x4 m;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) m.at(row, col) = basis.m[row][col];
  m.at(3, 3) = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& p) {
  Matrix4x4 m = identity;
  m.at(0, 3) = p.x;
  m.at(1, 3) = p.y;
  m.at(2, 3) = p.z;
  return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
  Matrix4x4 m;
  m.at(0, 0) = s.x;
  m.at(1, 1) = s.y;
  m.at(2, 2) = s.z;
  m.at(3, 3) = 1.0f;
  return m;
}

// Gets T * R * S without two full products. Scaling on the right multiplies whole columns, so
// scale.x = 2 doubles column 0, the rotated x axis. The position goes in afterwards, untouched by
// rotation and scale.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 m = Rotate(rotation);
  const float factors[3] = {scale.x, scale.y, scale.z};
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) m.at(r, c) *= factors[c];
  }
  m.at(0, 3) = position.x;
  m.at(1, 3) = position.y;
  m.at(2, 3) = position.z;
  return m;
}

// The angle is the vertical field of view; aspect widens or narrows x alone. With zNear = 1 and
// zFar = 3, row 2 holds -2 and -3: a point at z = -1 gets z = -1 and w = 1, one at z = -3 gets z =
// 3 and w = 3, so after the divide they land on -1 and 1. Equal planes, a zero angle or a zero
// aspect would divide by zero.
Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
  const float half = fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f;
  const float cotangent = std::cos(half) / std::sin(half);
  const float deltaZ = zNear - zFar;
  Matrix4x4 m;
  m.at(0, 0) = cotangent / aspect;
  m.at(1, 1) = cotangent;
  m.at(2, 2) = (zFar + zNear) / deltaZ;
  m.at(2, 3) = 2.0f * zNear * zFar / deltaZ;
  // Makes w equal to -z, so the later divide shrinks what is farther away. Element (3, 3) must
  // stay 0 for this.
  m.at(3, 2) = -1.0f;
  return m;
}

// Each axis is scaled to a length of 2 and shifted to centre on 0. With left = 0 and right = 10, x
// is scaled by 0.2 and moved by -1, so 0 maps to -1 and 10 to 1. Opposite limits must differ, or
// the divisions have a zero divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m;
  m.at(0, 0) = 2.0f / (right - left);
  m.at(1, 1) = 2.0f / (top - bottom);
  m.at(2, 2) = -2.0f / (zFar - zNear);
  m.at(0, 3) = -(right + left) / (right - left);
  m.at(1, 3) = -(top + bottom) / (top - bottom);
  m.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
  m.at(3, 3) = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) t.at(r, c) = at(c, r);
  }
  return t;
}

float Matrix4x4::determinant() const { return minors(*this).det; }

Matrix4x4 Matrix4x4::inverse() const {
  const Minors n = minors(*this);
  // The test is exact: a tiny but non-zero determinant still goes on to the division. An infinite
  // or NaN determinant also yields the zero matrix, so callers can test for that one result.
  if (n.det == 0.0f || !std::isfinite(n.det)) return zero;
  const float inv = 1.0f / n.det;
  const float* s = n.s;
  const float* c = n.c;
  auto e = [this](int r, int col) { return at(r, col); };
  Matrix4x4 r;
  // The adjugate divided by the determinant. Columns 0 and 1 of the result use the bottom-row
  // minors c, columns 2 and 3 the top-row minors s. For Scale(2, 4, 5), c[5] is 5 and det is 40,
  // so this element is 4 * 5 / 40 = 0.5.
  r.at(0, 0) = (e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3]) * inv;
  r.at(0, 1) = (-e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3]) * inv;
  r.at(0, 2) = (e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3]) * inv;
  r.at(0, 3) = (-e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]) * inv;
  r.at(1, 0) = (-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1]) * inv;
  r.at(1, 1) = (e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1]) * inv;
  r.at(1, 2) = (-e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1]) * inv;
  r.at(1, 3) = (e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]) * inv;
  r.at(2, 0) = (e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0]) * inv;
  r.at(2, 1) = (-e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0]) * inv;
  r.at(2, 2) = (e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0]) * inv;
  r.at(2, 3) = (-e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]) * inv;
  r.at(3, 0) = (-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0]) * inv;
  r.at(3, 1) = (e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0]) * inv;
  r.at(3, 2) = (-e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0]) * inv;
  r.at(3, 3) = (e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]) * inv;
  return r;
}

// For an affine matrix w is 1 and the result equals MultiplyPoint3x4. A point whose w comes out as
// 0 has no finite image, and 1 / w is then infinite.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector3 res = MultiplyPoint3x4(p);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  w = 1.0f / w;
  res.x *= w;
  res.y *= w;
  res.z *= w;
  return res;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

// Compares exactly, with no tolerance: 0 and -0 match, while a NaN element makes a matrix unequal
// even to itself.
bool Matrix4x4::Equals(const Matrix4x4& other) const {
  for (int i = 0; i < 16; ++i) {
    if (values[i] != other.values[i]) return false;
  }
  return true;
}

// The right-hand matrix acts first: (lhs * rhs) * v is lhs * (rhs * v), up to rounding.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  Matrix4x4 res;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      res.at(r, c) = lhs.at(r, 0) * rhs.at(0, c) + lhs.at(r, 1) * rhs.at(1, c) + lhs.at(r, 2) * rhs.at(2, c) +
                     lhs.at(r, 3) * rhs.at(3, c);
    }
  }
  return res;
}

// Returns w as computed; unlike MultiplyPoint, there is no divide.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  const float in[4] = {v.x, v.y, v.z, v.w};
  float out[4];
  for (int r = 0; r < 4; ++r) {
    out[r] = m.at(r, 0) * in[0] + m.at(r, 1) * in[1] + m.at(r, 2) * in[2] + m.at(r, 3) * in[3];
  }
  return {out[0], out[1], out[2], out[3]};
}

}  // namespace plat

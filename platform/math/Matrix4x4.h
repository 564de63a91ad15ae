#pragma once
// 4x4 float matrix acting on column vectors (M * v), the engine's layout:
// translation sits in the last column.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace plat {

struct Matrix4x4 {
  // Column after column: element (row, column) is values[column * 4 + row].
  float values[16] = {};

  static const Matrix4x4 zero;
  static const Matrix4x4 identity;

  // Element by row and column 0..3; other indices throw std::out_of_range.
  float operator()(int row, int column) const;
  float& operator()(int row, int column);
  // Unchecked element access for indices known to be in range.
  constexpr float at(int row, int column) const { return values[column * 4 + row]; }
  constexpr float& at(int row, int column) { return values[column * 4 + row]; }
  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;

  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& position);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);
  // Camera projections in the engine's clip space (z from -1 to 1).
  static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  // Point with the projective divide by w.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Point through an affine matrix (no divide).
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Direction: rotation and scale only.
  Vector3 MultiplyVector(const Vector3& vector) const;

  bool Equals(const Matrix4x4& other) const;
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);

}  // namespace plat

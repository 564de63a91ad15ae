#pragma once
// The 3x3 rotation matrix of a unit quaternion, rows by columns; shared by the
// quaternion and the 4x4 matrix so both give the same bits.
#include "platform/math/Quaternion.h"

namespace plat {

// Row-major: m[row][column].
struct Basis {
  float m[3][3];
};

inline Basis toBasis(const Quaternion& q) {
  const float x = q.x * 2.0f;
  const float y = q.y * 2.0f;
  const float z = q.z * 2.0f;
  const float xx = q.x * x;
  const float yy = q.y * y;
  const float zz = q.z * z;
  const float xy = q.x * y;
  const float xz = q.x * z;
  const float yz = q.y * z;
  const float wx = q.w * x;
  const float wy = q.w * y;
  const float wz = q.w * z;
  return {{{1.0f - (yy + zz), xy - wz, xz + wy},
           {xy + wz, 1.0f - (xx + zz), yz - wx},
           {xz - wy, yz + wx, 1.0f - (xx + yy)}}};
}

}  // namespace plat

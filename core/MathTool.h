#pragma once
// Ground-plane and facing helpers for scene objects. The ground plane is
// (x, z) of the world.
#include <bit>

#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class MathTool {
 public:
  MathTool() = delete;

  static inline const float piDivide180 = std::bit_cast<float>(0x3C8EFA35u);

  // True when the local rotation about the vertical axis is 0 (or reads as
  // a rounding error just below it).
  static bool IsFacingRight(const plat::Transform& transform);
  static void FacingRight(plat::Transform& transform);
  static void FacingLeft(plat::Transform& transform);

  static plat::Vector2 GetVector2(const plat::Vector3& v) { return {v.x, v.z}; }
  // Between the ground-plane projections of the world positions.
  static float GetDistance(const plat::Transform& a, const plat::Transform& b);
  // b's ground-plane position minus a's, not normalised.
  static plat::Vector2 GetDirection(const plat::Transform& a, const plat::Transform& b);
};

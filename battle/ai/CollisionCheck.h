#pragma once
// Which colliders overlap an oriented box: the engine's sphere query round the box gives
// the candidates (at most 32, and at most the tuning value 碰撞检测数量), an oriented-box
// separating-axis test keeps those that really overlap. Used once per unit and step by
// the separation of ships and guard satellites.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat::phys {
class BoxCollider;
class Collider;
}  // namespace plat::phys

class CollisionCheck {
 public:
  CollisionCheck() = delete;

  static constexpr int kStorage = 32;

  // colliderStorage becomes a new array of as many entries as candidates were tested; the
  // accepted ones fill its front and their count is returned, the rest stay empty. Mesh
  // colliders in the sphere are accepted untested; leaveOut (the asking unit's own
  // collider) is never kept. The pointers are valid for the call.
  static std::int32_t OverlapBox(const plat::Vector3& center, const plat::Vector3& halfExtents,
                                 const plat::Quaternion& rotation, std::vector<plat::phys::Collider*>& colliderStorage,
                                 std::uint32_t killLayer, const plat::phys::Collider* leaveOut = nullptr);
  // Whether two oriented boxes (half extents) overlap; touching counts.
  static bool Box_Box(const plat::Vector3& aPos, const plat::Vector3& aSize, const plat::Quaternion& aQuat,
                      const plat::Vector3& bPos, const plat::Vector3& bSize, const plat::Quaternion& bQuat);
  // The same with the first box's axes given (QuaternionToFloatArray of its rotation).
  static bool BoxAxes_Box(const plat::Vector3& aPos, const plat::Vector3& aSize, const std::array<float, 9>& aRot,
                          const plat::Vector3& bPos, const plat::Vector3& bSize, const plat::Quaternion& bQuat);
  // Size × the object's local scale × 0.5.
  static plat::Vector3 HalfExtentsFromBoxCollider(const plat::phys::BoxCollider& box);
  // The object's position plus the centre offset, unrotated.
  static plat::Vector3 PositionFromCollider(const plat::phys::BoxCollider& box);
  // The box's three axes (the rotation applied to x, y and z), one after another.
  static std::array<float, 9>& QuaternionToFloatArray(const plat::Quaternion& rotation, std::array<float, 9>& out);
};

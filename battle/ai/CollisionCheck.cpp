#include "battle/ai/CollisionCheck.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "battle/units/UnitQueries.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"

namespace {

// Against edges that are parallel, where the cross-product axes degenerate.
constexpr float kTolerance = 0.001f;

float dot(const std::array<float, 9>& axes, int i, const plat::Vector3& v) {
  return axes[i * 3] * v.x + axes[i * 3 + 1] * v.y + axes[i * 3 + 2] * v.z;
}

}  // namespace

std::array<float, 9>& CollisionCheck::QuaternionToFloatArray(const plat::Quaternion& rotation,
                                                             std::array<float, 9>& out) {
  // The turned right, up and forward axes are the basis's columns.
  const plat::Basis basis = plat::toBasis(rotation);
  const auto& m = basis.m;
  out = {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
  return out;
}

bool CollisionCheck::Box_Box(const plat::Vector3& aPos, const plat::Vector3& aSize, const plat::Quaternion& aQuat,
                             const plat::Vector3& bPos, const plat::Vector3& bSize, const plat::Quaternion& bQuat) {
  std::array<float, 9> aRot{};
  QuaternionToFloatArray(aQuat, aRot);
  return BoxAxes_Box(aPos, aSize, aRot, bPos, bSize, bQuat);
}

bool CollisionCheck::BoxAxes_Box(const plat::Vector3& aPos, const plat::Vector3& aSize,
                                 const std::array<float, 9>& aRot, const plat::Vector3& bPos,
                                 const plat::Vector3& bSize, const plat::Quaternion& bQuat) {
  std::array<float, 9> bRot{};
  QuaternionToFloatArray(bQuat, bRot);
  const float a[3] = {aSize.x, aSize.y, aSize.z};
  const float b[3] = {bSize.x, bSize.y, bSize.z};
  const plat::Vector3 bAxes[3] = {{bRot[0], bRot[1], bRot[2]}, {bRot[3], bRot[4], bRot[5]}, {bRot[6], bRot[7], bRot[8]}};
  const plat::Vector3 AB = bPos - aPos;
  const float t[3] = {dot(aRot, 0, AB), dot(aRot, 1, AB), dot(aRot, 2, AB)};

  // A's axes, each row of the rotation between the boxes made when its axis is tested:
  // a candidate turned away on an early axis skips the later rows. Each test is written
  // out with its indices fixed (the lambdas inline), in the same arithmetic as a loop.
  float R[3][3];
  float AbsR[3][3];
  auto separatesOnA = [&](int i) __attribute__((always_inline)) {
    for (int j = 0; j < 3; ++j) {
      R[i][j] = dot(aRot, i, bAxes[j]);
      AbsR[i][j] = std::fabs(R[i][j]) + kTolerance;
    }
    float ar = a[i];
    float br = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
    return std::fabs(t[i]) > ar + br;
  };
  if (separatesOnA(0) || separatesOnA(1) || separatesOnA(2)) return false;
  // B's axes.
  auto separatesOnB = [&](int j) __attribute__((always_inline)) {
    float ar = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
    float br = b[j];
    float projected = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    return std::fabs(projected) > ar + br;
  };
  if (separatesOnB(0) || separatesOnB(1) || separatesOnB(2)) return false;
  // The nine cross products A_i × B_j; i1, i2 and j1, j2 are the indices after i and j.
  auto separatesOnCross = [&](int i, int i1, int i2, int j, int j1, int j2) __attribute__((always_inline)) {
    float ar = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
    float br = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
    float projected = t[i2] * R[i1][j] - t[i1] * R[i2][j];
    return std::fabs(projected) > ar + br;
  };
  return !(separatesOnCross(0, 1, 2, 0, 1, 2) || separatesOnCross(0, 1, 2, 1, 2, 0) ||
           separatesOnCross(0, 1, 2, 2, 0, 1) || separatesOnCross(1, 2, 0, 0, 1, 2) ||
           separatesOnCross(1, 2, 0, 1, 2, 0) || separatesOnCross(1, 2, 0, 2, 0, 1) ||
           separatesOnCross(2, 0, 1, 0, 1, 2) || separatesOnCross(2, 0, 1, 1, 2, 0) ||
           separatesOnCross(2, 0, 1, 2, 0, 1));
}

plat::Vector3 CollisionCheck::HalfExtentsFromBoxCollider(const plat::phys::BoxCollider& box) {
  return plat::Vector3::Scale(box.size(), box.gameObject().transform().localScale()) * 0.5f;
}

plat::Vector3 CollisionCheck::PositionFromCollider(const plat::phys::BoxCollider& box) {
  return box.gameObject().transform().position() + box.center();
}

std::int32_t CollisionCheck::OverlapBox(const plat::Vector3& center, const plat::Vector3& halfExtents,
                                        const plat::Quaternion& rotation,
                                        std::vector<plat::phys::Collider*>& colliderStorage,
                                        std::uint32_t killLayer, const plat::phys::Collider* leaveOut) {
  // The first kStorage candidates in the query's order, as a buffer of that size would hold.
  const std::vector<plat::phys::Collider*>& found = UnitQueries::OverlapSphere(center, halfExtents.magnitude(), killLayer);
  int n = std::clamp(std::min(int(std::min(found.size(), std::size_t(kStorage))), CommonSetting::Tuning().碰撞检测数量),
                     0, kStorage);
  colliderStorage.assign(std::size_t(n), nullptr);
  std::array<float, 9> axes{};
  QuaternionToFloatArray(rotation, axes);
  std::int32_t count = 0;
  for (int i = 0; i < n; ++i) {
    plat::phys::Collider* candidate = found[std::size_t(i)];
    if (!candidate || candidate == leaveOut) continue;
    // The collider classes are final: an exact type test is the cast test, without its cost.
    const std::type_info& type = typeid(*candidate);
    bool accepted = type == typeid(plat::phys::MeshCollider);
    if (!accepted) {
      const plat::Transform& pose = candidate->gameObject().transform();
      plat::Vector3 otherCentre = pose.position();
      plat::Vector3 otherHalf = pose.localScale() * 0.5f;
      if (type == typeid(plat::phys::BoxCollider)) {
        const auto& box = static_cast<const plat::phys::BoxCollider&>(*candidate);
        otherHalf = HalfExtentsFromBoxCollider(box);
        otherCentre = PositionFromCollider(box);
      }
      accepted = BoxAxes_Box(center, halfExtents, axes, otherCentre, otherHalf, pose.rotation());
    }
    if (accepted) colliderStorage[std::size_t(count++)] = candidate;
  }
  return count;
}

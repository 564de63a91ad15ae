/*
 * Moves the camera between stage points: SetIndex picks a point and stores its position in
 * idealPos, and Update closes part of the gap each frame. The target is copied when chosen, so a
 * point that moves later is not followed.
 */
#include "fleet/screen/CameraFollowPoints.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"

bool CameraFollowPoints::pointPosition(std::int32_t i, plat::Vector3& out) const {
  if (i < 0 || static_cast<std::size_t>(i) >= followPoints.size()) return false;
  const plat::GameObject* point = followPoints[static_cast<std::size_t>(i)].get();
  if (!point) return false;
  out = point->transform().position();
  return true;
}

void CameraFollowPoints::SetIndex(std::int32_t i) {
  if (followPoints.empty()) return;
  index = std::clamp(i, 0, static_cast<std::int32_t>(followPoints.size()) - 1);
  pointPosition(index, idealPos);
}

void CameraFollowPoints::Start() {
  // Jumps to the first point only if no other index was chosen before the start.
  if (index != 0 || !pointPosition(0, idealPos)) return;
  transform().setPosition(idealPos);
}

void CameraFollowPoints::Update() {
  const plat::Vector3 at = transform().position();
  if (at == idealPos) return;
  // At followSpeed 1 and a frame of 0.02 s, the camera covers 2% of the remaining distance, so it
  // slows as it nears.
  const float t = plat::Engine::current().time().deltaTime() * followSpeed;
  transform().setPosition(plat::Vector3::Lerp(at, idealPos, t));
}

void CameraFollowPoints::RemapReferences(const plat::CloneMap& map) {
  for (auto& point : followPoints) map.Remap(point);
}

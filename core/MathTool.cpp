/*
 * Sets and reads a transform's facing through its local rotation, and measures between world
 * positions on the ground plane.
 */
#include "core/MathTool.h"

#include "platform/math/Quaternion.h"

bool MathTool::IsFacingRight(const plat::Transform& transform) {
  return transform.localRotation().eulerAngles().y <= 0.0f;
}

void MathTool::FacingRight(plat::Transform& transform) { transform.setLocalRotation(plat::Quaternion::Euler(0, 0, 0)); }

void MathTool::FacingLeft(plat::Transform& transform) {
  transform.setLocalRotation(plat::Quaternion::Euler(0, 180, 0));
}

// Height is ignored: (0, 5, 0) and (3, 9, 4) are 5 apart.
float MathTool::GetDistance(const plat::Transform& a, const plat::Transform& b) {
  return plat::Vector2::Distance(GetVector2(a.position()), GetVector2(b.position()));
}

plat::Vector2 MathTool::GetDirection(const plat::Transform& a, const plat::Transform& b) {
  return GetVector2(b.position()) - GetVector2(a.position());
}

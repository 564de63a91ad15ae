/*
 * Works out ship placement from plain numbers, keeping no state between calls.
 */
#include "battle/session/spawn/GroupLayout.h"

#include <algorithm>

std::int32_t GroupLayout::RowFor(std::int32_t ships) { return std::clamp(ships, 1, 9); }

std::int32_t GroupLayout::PointFor(std::int32_t ships, std::int32_t placed) {
  std::int32_t left = ships - 1 - placed;
  // Adding 9 lifts a negative remainder: 3 ships with 4 placed gives -2, then point 7.
  return ((left % 9) + 9) % 9;
}

float GroupLayout::Height(std::int32_t layer, float pointHeight) {
  return layer == 2 ? pointHeight : float(layer - 1) * 0.15f;
}

float GroupLayout::JumpDistance(float z, float distance, float size) {
  if (z > 0.01f) return distance - 2.0f * size;
  if (z < -0.01f) return distance;
  return distance - size;
}

/*
 * Maps cells to world points and back by adding or subtracting half the board's size, which moves
 * the corner of cell (0, 0) to zero.
 */
#include "strategy/map/SlgGridMath.h"

#include <algorithm>

#include "platform/math/Mathf.h"

plat::Vector3 SlgGridMath::Origin(std::int32_t maxX, std::int32_t maxY, float cellSize) {
  // Widened to 64 bits before the addition, so the largest int32 cannot overflow.
  const float columns = static_cast<float>(std::int64_t{maxX} + 1);
  const float rows = static_cast<float>(std::int64_t{maxY} + 1);
  return {columns * cellSize * 0.5f, 0.0f, rows * cellSize * 0.5f};
}

// With maxX 9 and cellSize 20 the origin's x is 100, so x = -75 gives 25 / 20, column 1.
GridPostion SlgGridMath::GetCell(const plat::Vector3& position, const plat::Vector3& origin, std::int32_t maxX,
                                 std::int32_t maxY, float cellSize) {
  // Non-finite positions floor to 0 (the engine's conversion), then clamp.
  const int column = plat::Mathf::FloorToInt((position.x + origin.x) / cellSize);
  const int row = plat::Mathf::FloorToInt((position.z + origin.z) / cellSize);
  // The inner max keeps clamp's bounds in order when a board maximum is negative.
  return {std::clamp(column, 0, std::max(maxX, 0)), std::clamp(row, 0, std::max(maxY, 0))};
}

plat::Vector3 SlgGridMath::GetCellCenter(std::int32_t x, std::int32_t y, const plat::Vector3& origin, float cellSize) {
  return {static_cast<float>(x) * cellSize - origin.x + cellSize * 0.5f, 0.0f,
          static_cast<float>(y) * cellSize - origin.z + cellSize * 0.5f};
}

#pragma once
// The board's geometry: cell size c (20 world units unless the scene sets
// another), the board centred on the world origin, cell (0, 0) at the -x, -z
// corner, columns along +x and rows along +z.
#include <cstdint>

#include "platform/math/Vector3.h"
#include "player/map/GridPostion.h"

struct SlgGridMath {
  static constexpr float kCellSize = 20.0f;

  // Half the board's size for columns 0..maxX and rows 0..maxY (a unit board mesh scaled to them).
  static plat::Vector3 Origin(std::int32_t maxX, std::int32_t maxY, float cellSize = kCellSize);
  // The cell under a world position, clamped to the board (the height is ignored).
  static GridPostion GetCell(const plat::Vector3& position, const plat::Vector3& origin, std::int32_t maxX,
                             std::int32_t maxY, float cellSize = kCellSize);
  static plat::Vector3 GetCellCenter(std::int32_t x, std::int32_t y, const plat::Vector3& origin,
                                     float cellSize = kCellSize);
};

/*
 * Turns a fleet's name and kind into an offset from its cell's centre, in steps of a third of the
 * cell.
 */
#include "strategy/map/FleetOffset.h"

#include "player/map/FleetMarch.h"
#include "strategy/map/SlgGrid.h"

plat::Vector3 FleetOffset::SetOffset(std::string_view fname, std::int32_t ftype) {
  const SlgGrid* board = SlgGrid::instance();
  const float a = (board ? board->boxSize() : SlgGrid::kDefaultCellSize) / 3.0f;
  // "05" is tested before the kind, as both layouts leave the corner (a, a) to it: attack fleets
  // use the other three corners and the centre, colonize ships the four sides. A cell of 30 gives
  // a = 10.
  if (fname == "05") return {a, kFifthHeight, a};
  if (ftype == FleetMarch::kColonize) {
    const float h = kColonizeHeight;
    if (fname == "01") return {0.0f, h, -a};
    if (fname == "02") return {-a, h, 0.0f};
    if (fname == "03") return {a, h, 0.0f};
    if (fname == "04") return {0.0f, h, a};
    return plat::Vector3::zero;
  }
  const float h = kAttackHeight;
  if (fname == "01") return {-a, h, -a};
  if (fname == "02") return {a, h, -a};
  if (fname == "03") return {0.0f, h, 0.0f};
  if (fname == "04") return {-a, h, a};
  return plat::Vector3::zero;
}

plat::Vector3 FleetOffset::Horizontal(std::string_view fname, std::int32_t ftype) {
  plat::Vector3 offset = SetOffset(fname, ftype);
  offset.y = 0.0f;
  return offset;
}

#include "battle/units/TargetGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "battle/units/FightBehavior.h"
#include "core/tools/UnitDistance.h"
#include "platform/phys/Collider.h"
#include "platform/phys/GridIndex.h"

namespace {

// Cells a record's grid may have per unit, at most.
constexpr std::size_t kCellsPerUnit = 4;

const unsigned char* handleBytes(const UnitList& list) { return reinterpret_cast<const unsigned char*>(list.data()); }

void eraseOne(std::vector<std::size_t>& from, std::size_t value) {
  auto found = std::find(from.begin(), from.end(), value);
  if (found != from.end()) from.erase(found);
}

}  // namespace

void TargetGrid::Reset() {
  index_ = nullptr;
  sides_.clear();
}

TargetGrid::Side& TargetGrid::SideOf(const UnitList& list) {
  for (Side& side : sides_) {
    if (side.list == &list) return side;
  }
  Side& side = sides_.emplace_back();
  side.list = &list;
  return side;
}

bool TargetGrid::HandlesChanged(const Side& side) const {
  const UnitList& list = *side.list;
  std::size_t bytes = list.size() * sizeof(UnitList::value_type);
  return bytes != side.handles.size() || (bytes > 0 && std::memcmp(handleBytes(list), side.handles.data(), bytes) != 0);
}

std::int32_t TargetGrid::CellOf(const Side& side, float x, float z) const {
  double cx = std::floor((double(x) - side.originX) / side.cellSize);
  double cz = std::floor((double(z) - side.originZ) / side.cellSize);
  if (!(cx >= 0.0 && cx < side.width && cz >= 0.0 && cz < side.depth)) return -1;
  return std::int32_t(cz) * side.width + std::int32_t(cx);
}

void TargetGrid::Unfile(Side& side, std::size_t i) {
  Unit& unit = side.units[i];
  if (unit.cell >= 0) eraseOne(side.cells[std::size_t(unit.cell)], i);
  if (unit.loose) eraseOne(side.loose, i);
  unit.cell = -1;
  unit.loose = false;
}

// Files the unit as it stands now: in its cell, among the loose ones, or nowhere when the
// scan could never pick it (gone, or a distance that is not finite).
void TargetGrid::Read(Side& side, std::size_t i) {
  Unfile(side, i);
  Unit& record = side.units[i];
  FightBehavior* unit = (*side.list)[i].get();
  if (!unit) return;
  plat::phys::Collider* collider = unit->m_colider.get();
  if (collider && collider != record.collider) {
    side.byCollider[collider] = i;
    record.collider = collider;
  }
  bool followed = collider && collider->inWorld() && !collider->destroying() &&
                  collider->transform().IsChildOf(unit->transform());
  if (!followed) {
    record.loose = true;
    side.loose.push_back(i);
    return;
  }
  record.position = unit->transform().position();
  record.diagonal = unit->colliderDiagonal();
  if (!plat::isFinite(record.position) || !std::isfinite(record.diagonal)) return;
  record.cell = CellOf(side, record.position.x, record.position.z);
  if (record.cell < 0) {
    record.loose = true;
    side.loose.push_back(i);
    return;
  }
  side.cells[std::size_t(record.cell)].push_back(i);
  side.maxDiagonal = std::max(side.maxDiagonal, record.diagonal);
}

void TargetGrid::Build(Side& side) {
  const UnitList& list = *side.list;
  std::size_t count = list.size();
  side.handles.assign(handleBytes(list), handleBytes(list) + count * sizeof(UnitList::value_type));
  side.units.assign(count, Unit{});
  side.byCollider.clear();
  side.loose.clear();
  side.cells.clear();
  side.maxDiagonal = 0.0f;
  // The grid spans the units as they stand, a cell's side about the spacing of that many
  // units spread evenly; one that later leaves it is read live until the side is rebuilt.
  float lowX = 0.0f, highX = 0.0f, lowZ = 0.0f, highZ = 0.0f;
  bool any = false;
  for (const auto& handle : list) {
    FightBehavior* unit = handle.get();
    if (!unit) continue;
    plat::Vector3 at = unit->transform().position();
    if (!plat::isFinite(at)) continue;
    lowX = any ? std::min(lowX, at.x) : at.x;
    highX = any ? std::max(highX, at.x) : at.x;
    lowZ = any ? std::min(lowZ, at.z) : at.z;
    highZ = any ? std::max(highZ, at.z) : at.z;
    any = true;
  }
  float span = std::max(highX - lowX, highZ - lowZ);
  float perSide = std::ceil(std::sqrt(float(std::max<std::size_t>(count, 1))));
  side.cellSize = std::max(1.0f, span / perSide);
  if (!std::isfinite(side.cellSize)) side.cellSize = 1.0f;
  auto cellsAcross = [&](float extent) {
    return std::int32_t(std::min(double(extent) / side.cellSize + 3.0, double(1 << 20)));
  };
  side.width = cellsAcross(highX - lowX);
  side.depth = cellsAcross(highZ - lowZ);
  while (std::size_t(side.width) * std::size_t(side.depth) > kCellsPerUnit * count + 64) {
    side.cellSize *= 2.0f;
    side.width = cellsAcross(highX - lowX);
    side.depth = cellsAcross(highZ - lowZ);
  }
  side.originX = lowX - side.cellSize;
  side.originZ = lowZ - side.cellSize;
  side.cells.assign(std::size_t(side.width) * std::size_t(side.depth), {});
  for (std::size_t i = 0; i < count; ++i) Read(side, i);
  side.built = true;
}

bool TargetGrid::Nearest(plat::phys::GridIndex& index, const UnitList& list, const plat::Vector3& position,
                         float diagonal, float below, const Admits& admits, std::int64_t& found) {
  found = -1;
  if (!plat::isFinite(position) || !std::isfinite(diagonal)) return false;
  bool overflowed = false;
  if (!index.TakeNoted(noted_, overflowed)) return false;
  if (&index != index_ || overflowed) {
    index_ = &index;
    for (Side& side : sides_) side.built = false;
  }
  for (Side& side : sides_) {
    // The other side's list only needs its length to take the notes: the whole comparison
    // waits for that side's own search, which rebuilds it if need be.
    bool searched = side.list == &list;
    if (side.built && (side.list->size() != side.units.size() || (searched && HandlesChanged(side)))) {
      side.built = false;
    }
    if (!side.built) continue;
    for (const plat::phys::Collider* collider : noted_) {
      auto filed = side.byCollider.find(collider);
      if (filed != side.byCollider.end()) Read(side, filed->second);
    }
    // Many units outside the grid: span them anew.
    if (side.loose.size() > side.units.size() / 4 + 8) side.built = false;
  }
  Side& side = SideOf(list);
  if (!side.built) Build(side);

  float best = std::numeric_limits<float>::max();
  auto consider = [&](std::size_t i, float d) {
    bool better = d < best || (found >= 0 && d == best && std::int64_t(i) < found);
    if (!better || !admits(i, d)) return;
    best = d;
    found = std::int64_t(i);
  };
  // Cells counted exactly in doubles; a unit farther out than that is left to the scan.
  const double sx = std::floor((double(position.x) - side.originX) / side.cellSize);
  const double sz = std::floor((double(position.z) - side.originZ) / side.cellSize);
  if (!(std::fabs(sx) < 0x1p40 && std::fabs(sz) < 0x1p40)) return false;
  for (std::size_t i : side.loose) {
    if (FightBehavior* unit = list[i].get()) consider(i, AIState::Distance(*unit, position, diagonal));
  }
  if (side.width == 0 || side.depth == 0) return true;
  // Rings of cells round the unit's own, nearest first. A unit filed in ring r lies at least
  // (r - 1) cells away across; one cell more is given for positions rounded into a
  // neighbouring cell, and the relative margins cover the rounding of the distance itself.
  const double lastX = side.width - 1, lastZ = side.depth - 1;
  // Rings nearer than the grid hold none of its cells, and none lies beyond the last.
  const double firstRing = std::max({0.0, -sx, sx - lastX, -sz, sz - lastZ});
  const double rings = std::max({std::fabs(sx), std::fabs(sx - lastX), std::fabs(sz), std::fabs(sz - lastZ)});
  const double reach = (double(side.maxDiagonal) + diagonal) / 4.0 * (1.0 + 1e-4) + 1e-3;
  auto visit = [&](double x, double z) {
    if (x < 0.0 || x > lastX || z < 0.0 || z > lastZ) return;
    for (std::size_t i : side.cells[std::size_t(z) * std::size_t(side.width) + std::size_t(x)]) {
      const Unit& unit = side.units[i];
      consider(i, UnitDistance::FromDiagonals(unit.position, unit.diagonal, position, diagonal));
    }
  };
  for (double r = firstRing; r <= rings; r += 1.0) {
    double bound = (r - 2.0) * side.cellSize * (1.0 - 1e-4) - reach;
    if (bound > double(best) || bound >= double(below)) break;
    if (r == 0.0) {
      visit(sx, sz);
      continue;
    }
    // The ring's rows, then its columns between them; only their parts on the grid.
    for (double z : {sz - r, sz + r}) {
      if (z < 0.0 || z > lastZ) continue;
      for (double x = std::max(sx - r, 0.0); x <= std::min(sx + r, lastX); x += 1.0) visit(x, z);
    }
    for (double x : {sx - r, sx + r}) {
      if (x < 0.0 || x > lastX) continue;
      for (double z = std::max(sz - r + 1.0, 0.0); z <= std::min(sz + r - 1.0, lastZ); z += 1.0) visit(x, z);
    }
  }
  return true;
}

#include "platform/phys/GridIndex.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/phys/QueryInput.h"
#include "platform/phys/QueryOrder.h"
#include "platform/phys/WorldState.h"

namespace plat::phys {
namespace {

constexpr std::size_t kFirstBuckets = 256;
// Far beyond any battle; keeps cell numbers and their products in range.
constexpr double kCellLimit = 1 << 28;

void eraseOne(std::vector<int>& ids, int id) {
  auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return;
  *found = ids.back();
  ids.pop_back();
}

// Whether the world's queries see the entry at all.
bool answers(const WorldEntry& entry, std::uint32_t mask) {
  return entry.placed && !entry.collider->destroying() && InMask(entry.collider->gameObject().layer(), mask);
}

// The box round the segment, widened a little so that rounding in a shape's bounds can
// never leave out a shape the segment meets.
Bounds segmentBox(const Vector3& from, const Vector3& to) {
  Vector3 low = Vector3::Min(from, to);
  Vector3 high = Vector3::Max(from, to);
  float reach = std::max({std::fabs(low.x), std::fabs(low.y), std::fabs(low.z), std::fabs(high.x), std::fabs(high.y),
                          std::fabs(high.z)});
  float pad = 1e-3f + 1e-5f * reach;
  Bounds box;
  box.SetMinMax(low - Vector3::one * pad, high + Vector3::one * pad);
  return box;
}

}  // namespace

GridIndex::GridIndex(World& world, float cellSize) : world_(&world), cellSize_(cellSize) {
  if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) throw std::invalid_argument("grid cell size must be positive");
  inverse_ = 1.0 / double(cellSize);
  buckets_.resize(kFirstBuckets);
  World::State& state = *world.state_;
  if (state.grid) state.grid->Detach();
  state.grid = this;
  TakeWorld();
}

GridIndex::~GridIndex() { Detach(); }

void GridIndex::Detach() {
  if (!world_) return;
  for (Slot& slot : slots_) {
    if (slot.entry) slot.entry->gridSlot = -1;
  }
  for (WorldEntry* entry : queued_) entry->gridQueued = false;
  world_->state_->grid = nullptr;
  world_ = nullptr;
  slots_.clear();
  freeSlots_.clear();
  for (auto& bucket : buckets_) bucket.clear();
  large_.clear();
  queued_.clear();
  binned_ = 0;
}

void GridIndex::Clear() {
  if (!world_) return;
  for (Slot& slot : slots_) {
    if (slot.entry) slot.entry->gridSlot = -1;
  }
  for (WorldEntry* entry : queued_) entry->gridQueued = false;
  slots_.clear();
  freeSlots_.clear();
  for (auto& bucket : buckets_) bucket.clear();
  large_.clear();
  queued_.clear();
  binned_ = 0;
  TakeWorld();
}

std::size_t GridIndex::binnedCount() const { return binned_; }

void GridIndex::TakeWorld() {
  for (auto& entry : world_->state_->entries) Note(*entry);
}

void GridIndex::Note(WorldEntry& entry) {
  if (entry.gridQueued) return;
  entry.gridQueued = true;
  queued_.push_back(&entry);
}

void GridIndex::Forget(WorldEntry& entry) {
  if (entry.gridQueued) {
    auto found = std::find(queued_.begin(), queued_.end(), &entry);
    if (found != queued_.end()) {
      *found = queued_.back();
      queued_.pop_back();
    }
    entry.gridQueued = false;
  }
  if (entry.gridSlot < 0) return;
  int id = entry.gridSlot;
  Slot& slot = slots_[std::size_t(id)];
  if (slot.binned) Unbin(slot, id);
  slot = Slot{};
  freeSlots_.push_back(id);
  entry.gridSlot = -1;
}

std::int32_t GridIndex::cellOf(float coordinate) const {
  double cell = std::floor(double(coordinate) * inverse_);
  return std::int32_t(std::clamp(cell, -kCellLimit, kCellLimit));
}

GridIndex::Cells GridIndex::cellsOf(const Bounds& box) const {
  Vector3 low = box.min();
  Vector3 high = box.max();
  return {cellOf(low.x), cellOf(low.z), cellOf(high.x), cellOf(high.z)};
}

std::size_t GridIndex::bucketOf(std::int32_t x, std::int32_t z) const {
  std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(z) * 19349663u;
  h ^= h >> 15;
  return std::size_t(h) & (buckets_.size() - 1);
}

void GridIndex::Bin(Slot& slot, int id) {
  slot.binned = true;
  ++binned_;
  slot.large = slot.cells.count() > kMaxCells;
  if (slot.large) {
    large_.push_back(id);
    return;
  }
  for (std::int32_t x = slot.cells.x0; x <= slot.cells.x1; ++x) {
    for (std::int32_t z = slot.cells.z0; z <= slot.cells.z1; ++z) buckets_[bucketOf(x, z)].push_back(id);
  }
}

void GridIndex::Unbin(Slot& slot, int id) {
  slot.binned = false;
  --binned_;
  if (slot.large) {
    eraseOne(large_, id);
    return;
  }
  for (std::int32_t x = slot.cells.x0; x <= slot.cells.x1; ++x) {
    for (std::int32_t z = slot.cells.z0; z <= slot.cells.z1; ++z) eraseOne(buckets_[bucketOf(x, z)], id);
  }
}

void GridIndex::Grow() {
  for (auto& bucket : buckets_) bucket.clear();
  buckets_.resize(buckets_.size() * 2);
  for (std::size_t id = 0; id < slots_.size(); ++id) {
    const Slot& slot = slots_[id];
    if (!slot.binned || slot.large) continue;
    for (std::int32_t x = slot.cells.x0; x <= slot.cells.x1; ++x) {
      for (std::int32_t z = slot.cells.z0; z <= slot.cells.z1; ++z) buckets_[bucketOf(x, z)].push_back(int(id));
    }
  }
}

void GridIndex::Rebin(WorldEntry& entry) {
  if (entry.gridSlot < 0) {
    if (!entry.placed) return;
    int id;
    if (!freeSlots_.empty()) {
      id = freeSlots_.back();
      freeSlots_.pop_back();
    } else {
      id = int(slots_.size());
      slots_.emplace_back();
    }
    slots_[std::size_t(id)].entry = &entry;
    entry.gridSlot = id;
    if (slots_.size() * 2 > buckets_.size()) Grow();
  }
  int id = entry.gridSlot;
  Slot& slot = slots_[std::size_t(id)];
  if (!entry.placed) {
    if (slot.binned) Unbin(slot, id);
    return;
  }
  Cells cells = cellsOf(entry.bounds);
  if (slot.binned) {
    bool large = cells.count() > kMaxCells;
    if (large ? slot.large : (!slot.large && cells == slot.cells)) return;
    Unbin(slot, id);
  }
  slot.cells = cells;
  Bin(slot, id);
}

void GridIndex::Refresh() {
  world_->state_->Sync();
  for (WorldEntry* entry : queued_) {
    entry->gridQueued = false;
    Rebin(*entry);
  }
  queued_.clear();
}

template <class F>
void GridIndex::ForEachCandidate(const Bounds& box, F&& visit) {
  if (++stamp_ == 0) {
    for (Slot& slot : slots_) slot.seen = 0;
    stamp_ = 1;
  }
  for (int id : large_) visit(*slots_[std::size_t(id)].entry);
  Cells query = cellsOf(box);
  // A query wider than the colliders are many reads them all.
  if (query.count() > std::int64_t(binned_)) {
    for (const Slot& slot : slots_) {
      if (slot.binned && !slot.large) visit(*slot.entry);
    }
    return;
  }
  for (std::int32_t x = query.x0; x <= query.x1; ++x) {
    for (std::int32_t z = query.z0; z <= query.z1; ++z) {
      for (int id : buckets_[bucketOf(x, z)]) {
        Slot& slot = slots_[std::size_t(id)];
        if (slot.seen == stamp_) continue;
        slot.seen = stamp_;
        visit(*slot.entry);
      }
    }
  }
}

void GridIndex::OverlapSphere(const Vector3& position, float radius, std::uint32_t mask,
                              std::vector<Collider*>& found) {
  found.clear();
  if (!world_) {
    found = Physics::OverlapSphere(position, radius, mask);
    return;
  }
  if (!isFinite(position)) {
    RefuseQuery("OverlapSphere", "the position is not finite");
    return;
  }
  if (!CheckRadius("OverlapSphere", radius)) return;
  Refresh();
  const Bounds box{position, Vector3::one * (2.0f * radius)};
  ForEachCandidate(box, [&](WorldEntry& entry) {
    if (answers(entry, mask) && entry.bounds.Intersects(box) && SphereOverlapsShape(entry.shape, position, radius)) {
      found.push_back(entry.collider);
    }
  });
  SortByRegistration(found);
}

void GridIndex::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t mask, std::vector<RaycastHit>& hits) {
  hits.clear();
  if (!world_) {
    hits = Physics::RaycastAll(ray, maxDistance, mask);
    return;
  }
  Vector3 unit;
  if (!PrepareCast(*world_, "RaycastAll", ray.origin, ray.direction, 0.0f, maxDistance, unit)) return;
  Refresh();
  const Vector3& origin = ray.origin;
  const Bounds box = segmentBox(origin, origin + unit * maxDistance);
  ForEachCandidate(box, [&](WorldEntry& entry) {
    if (!answers(entry, mask) || !entry.bounds.Intersects(box)) return;
    ShapeHit hit;
    if (RayShape(entry.shape, origin, unit, maxDistance, hit)) hits.push_back(ToHit(entry.collider, hit));
  });
  SortHits(hits);
}

}  // namespace plat::phys

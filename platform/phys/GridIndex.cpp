#include "platform/phys/GridIndex.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/phys/QueryInput.h"
#include "platform/phys/QueryOrder.h"
#include "platform/phys/SegmentReach.h"
#include "platform/phys/WorldState.h"

namespace plat::phys {
namespace {

constexpr std::size_t kFirstBuckets = 256;

void eraseOne(std::vector<int>& ids, int id) {
  auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return;
  *found = ids.back();
  ids.pop_back();
}

// A cell's list is kept in id order, so the contact pass reads only the ids after one.
void insertInOrder(std::vector<int>& ids, int id) { ids.insert(std::upper_bound(ids.begin(), ids.end(), id), id); }

void eraseInOrder(std::vector<int>& ids, int id) {
  auto found = std::lower_bound(ids.begin(), ids.end(), id);
  if (found != ids.end() && *found == id) ids.erase(found);
}

// Whether the world's queries see the entry, its layer already found in the mask.
bool worldAnswers(const WorldEntry& entry) { return entry.placed && !entry.collider->destroying(); }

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
  DropRecords();
  World::State& state = *world_->state_;
  state.grid = nullptr;
  world_ = nullptr;
  state.FollowGrid();
}

void GridIndex::setContactPairs(bool on, bool check) {
  contactPairs_ = on;
  checkPairs_ = on && check;
  if (world_) world_->state_->FollowGrid();
}

void GridIndex::NoteContactCheck(bool same) {
  ++pairsChecked_;
  if (!same) ++pairMismatches_;
}

void GridIndex::CandidatePairs(std::vector<std::pair<WorldEntry*, WorldEntry*>>& pairs) {
  pairs.clear();
  if (!world_) return;
  Refresh();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.binned) continue;
    const int id = int(i);
    auto pairWith = [&](Slot& other) {
      if (boxesMeet(slot.low, slot.high, other.low, other.high)) pairs.emplace_back(slot.entry, other.entry);
    };
    if (slot.large) {
      // A large one against every small one, and against the large ones after it.
      for (std::size_t j = 0; j < slots_.size(); ++j) {
        Slot& other = slots_[j];
        if (other.binned && j != i && (!other.large || j > i)) pairWith(other);
      }
      continue;
    }
    // The small ones after it (the lists are in id order) that share a cell with it (a
    // bucket may hold other cells' colliders, and one collider twice: the stamp takes
    // each once).
    NextStamp();
    for (std::int32_t x = slot.cells.x0; x <= slot.cells.x1; ++x) {
      for (std::int32_t z = slot.cells.z0; z <= slot.cells.z1; ++z) {
        const std::vector<int>& bucket = buckets_[bucketOf(x, z)];
        for (auto at = bucket.rbegin(); at != bucket.rend() && *at > id; ++at) {
          Slot& other = slots_[std::size_t(*at)];
          if (other.seen == stamp_) continue;
          other.seen = stamp_;
          pairWith(other);
        }
      }
    }
  }
}

void GridIndex::Clear() {
  if (!world_) return;
  DropRecords();
  TakeWorld();
}

void GridIndex::DropRecords() {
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
  // A reader's record may hold what was dropped: it reads everything afresh.
  notedOverflow_ = noting_;
  noted_.clear();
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
  NoteForReader(entry.collider);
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

void GridIndex::Bin(Slot& slot, int id) {
  slot.binned = true;
  ++binned_;
  slot.large = slot.cells.count() > kMaxCells;
  if (slot.large) {
    large_.push_back(id);
    return;
  }
  for (std::int32_t x = slot.cells.x0; x <= slot.cells.x1; ++x) {
    for (std::int32_t z = slot.cells.z0; z <= slot.cells.z1; ++z) insertInOrder(buckets_[bucketOf(x, z)], id);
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
    for (std::int32_t z = slot.cells.z0; z <= slot.cells.z1; ++z) eraseInOrder(buckets_[bucketOf(x, z)], id);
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
    slots_[std::size_t(id)].object = &entry.collider->gameObject();
    entry.gridSlot = id;
    if (slots_.size() * 2 > buckets_.size()) Grow();
  }
  int id = entry.gridSlot;
  Slot& slot = slots_[std::size_t(id)];
  if (!entry.placed) {
    if (slot.binned) Unbin(slot, id);
    return;
  }
  slot.low = entry.bounds.min();
  slot.high = entry.bounds.max();
  Cells cells = cellsOf(slot.low, slot.high);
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
    NoteForReader(entry->collider);
    Rebin(*entry);
  }
  queued_.clear();
}

void GridIndex::NoteForReader(Collider* collider) {
  if (!noting_ || notedOverflow_) return;
  // Repeats are kept (the reader reads a collider again); the limit bounds what a reader
  // that stopped asking leaves behind.
  if (noted_.size() >= 4 * slots_.size() + 1024) {
    notedOverflow_ = true;
    noted_.clear();
    return;
  }
  noted_.push_back(collider);
}

bool GridIndex::TakeNoted(std::vector<Collider*>& colliders, bool& overflowed) {
  colliders.clear();
  overflowed = false;
  if (!world_) return false;
  Refresh();
  overflowed = notedOverflow_ || !noting_;
  noting_ = true;
  notedOverflow_ = false;
  colliders.swap(noted_);
  noted_.clear();
  return true;
}


void GridIndex::NextStamp() {
  if (++stamp_ == 0) {
    for (Slot& slot : slots_) slot.seen = 0;
    stamp_ = 1;
  }
}

template <class F>
bool GridIndex::VisitAllInstead(const Cells& query, F& consider) {
  for (int id : large_) consider(slots_[std::size_t(id)]);
  // A query over more cells than there are colliders reads them all.
  if (query.count() <= std::int64_t(binned_)) return false;
  for (Slot& slot : slots_) {
    if (slot.binned && !slot.large) consider(slot);
  }
  return true;
}

template <class F>
void GridIndex::VisitColumn(std::int32_t x, std::int32_t z0, std::int32_t z1, F& consider) {
  for (std::int32_t z = z0; z <= z1; ++z) {
    for (int id : buckets_[bucketOf(x, z)]) {
      Slot& slot = slots_[std::size_t(id)];
      if (slot.seen == stamp_) continue;
      slot.seen = stamp_;
      consider(slot);
    }
  }
}

template <class F>
void GridIndex::ForEachCandidate(const Bounds& box, std::uint32_t mask, F&& visit) {
  NextStamp();
  const Vector3 low = box.min();
  const Vector3 high = box.max();
  auto consider = [&](Slot& slot) {
    if (InMask(slot.object->layer(), mask) && boxesMeet(slot.low, slot.high, low, high)) visit(*slot.entry);
  };
  Cells query = cellsOf(box);
  if (VisitAllInstead(query, consider)) return;
  for (std::int32_t x = query.x0; x <= query.x1; ++x) VisitColumn(x, query.z0, query.z1, consider);
}

template <class F>
void GridIndex::ForEachAlong(const Vector3& from, const Vector3& to, const Vector3& swept, std::uint32_t mask,
                             F&& visit) {
  NextStamp();
  const Vector3 pad = segmentPad(from, to, swept);
  const Vector3 low = Vector3::Min(from, to) - pad;
  const Vector3 high = Vector3::Max(from, to) + pad;
  auto consider = [&](Slot& slot) {
    if (InMask(slot.object->layer(), mask) && boxesMeet(slot.low, slot.high, low, high) &&
        segmentNearBox(from, to, slot.low, slot.high, pad)) {
      visit(*slot.entry);
    }
  };
  Bounds box;
  box.SetMinMax(low, high);
  Cells query = cellsOf(box);
  if (VisitAllInstead(query, consider)) return;
  // Column by column, only the cells the segment's z takes within the column's x.
  const double dx = double(to.x) - from.x, dz = double(to.z) - from.z;
  for (std::int32_t x = query.x0; x <= query.x1; ++x) {
    std::int32_t z0 = query.z0, z1 = query.z1;
    if (std::fabs(dx) > 1e-9) {
      double t0 = (double(x) * cellSize_ - pad.x - from.x) / dx;
      double t1 = (double(x + 1) * cellSize_ + pad.x - from.x) / dx;
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::clamp(t0, 0.0, 1.0);
      t1 = std::clamp(t1, 0.0, 1.0);
      double za = from.z + dz * t0, zb = from.z + dz * t1;
      z0 = std::max(z0, cellOf(float(std::min(za, zb) - pad.z)));
      z1 = std::min(z1, cellOf(float(std::max(za, zb) + pad.z)));
    }
    VisitColumn(x, z0, z1, consider);
  }
}

float GridIndex::ReachFrom(const Vector3& origin) const {
  // The world's formula on the union of the placed bounds, which lies within the
  // broadphase's whole-world box: never more than the world's reach.
  bool any = false;
  Vector3 lo, hi;
  for (const Slot& slot : slots_) {
    if (!slot.binned) continue;
    lo = any ? Vector3::Min(lo, slot.low) : slot.low;
    hi = any ? Vector3::Max(hi, slot.high) : slot.high;
    any = true;
  }
  if (!any) return 0.0f;
  double far2 = 0.0;
  for (int i = 0; i < 3; ++i) {
    double d = std::max(std::fabs(double(origin[i]) - lo[i]), std::fabs(double(origin[i]) - hi[i]));
    far2 += d * d;
  }
  return float(std::sqrt(far2)) + 1.0f;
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
  ForEachCandidate(box, mask, [&](WorldEntry& entry) {
    if (worldAnswers(entry) && SphereOverlapsShape(entry.shape, entry.toShape(), position, radius)) {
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
  // A short cast needs no clip at the world's reach (which reads the broadphase): every
  // placed shape lies within the reach, so the clip never takes a hit away. A long or
  // infinite one is clipped as the world clips it, which keeps its segment finite.
  if (maxDistance <= kUnclippedCast) {
    if (!CheckCast("RaycastAll", ray.origin, ray.direction, maxDistance, unit)) return;
  } else if (!PrepareCast(*world_, "RaycastAll", ray.origin, ray.direction, 0.0f, maxDistance, unit)) {
    return;
  }
  Refresh();
  const Vector3& origin = ray.origin;
  ForEachAlong(origin, origin + unit * maxDistance, Vector3::zero, mask, [&](WorldEntry& entry) {
    if (!worldAnswers(entry)) return;
    ShapeHit hit;
    if (RayShape(entry.shape, origin, unit, maxDistance, hit)) hits.push_back(ToHit(entry.collider, hit));
  });
  SortHits(hits);
}

void GridIndex::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                           const Quaternion& orientation, float maxDistance, std::uint32_t mask,
                           std::vector<RaycastHit>& hits) {
  hits.clear();
  Vector3 unit;
  if (!world_ || !CheckBox("BoxCastAll", halfExtents, orientation) ||
      !CheckCast("BoxCastAll", center, direction, maxDistance, unit)) {
    if (!world_) hits = Physics::BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask);
    return;
  }
  Refresh();
  // The world clips the cast at its reach plus the box's size, and a sweep's distances
  // round with the cast's length: only a cast the clip provably leaves as it is (within
  // the placed bounds' reach, never more than the world's) is answered here.
  // The world's reach is at least 1 once anything is placed, which spares the measure for
  // the short sweeps of shots.
  const float padding = halfExtents.magnitude();
  const bool unclipped = binned_ > 0 && (maxDistance <= 1.0f + padding || maxDistance <= ReachFrom(center) + padding);
  if (!unclipped) {
    hits = Physics::BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask);
    return;
  }
  World::State& state = *world_->state_;
  BoxSweep sweep(center, halfExtents, unit, orientation.normalized(), maxDistance);
  const Vector3 end = center + unit * maxDistance;
  const Vector3 swept = sweep.box.bounds().extents;
  ForEachAlong(center, end, swept, mask, [&](WorldEntry& entry) {
    if (worldAnswers(entry) && segmentCandidate(center, end, swept, entry.bounds.min(), entry.bounds.max())) {
      state.SweepBoxAgainst(sweep, entry, hits);
    }
  });
  SortHits(hits);
}

}  // namespace plat::phys

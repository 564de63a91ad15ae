#pragma once
// A uniform grid over the world's placed colliders, on the horizontal plane (x, z), for
// callers that ask many small queries per step (the battle's units). It follows the world:
// the world tells it of every collider placed, moved or taken out, and each query first
// brings the world up to date (as a world query does) and then moves the colliders it was
// told of to their new cells; one that stays within its cells costs nothing more.
//
// Answers are the world's own, member for member and in the same order:
// - candidates are the colliders whose world bounds meet the query's box (the box round
//   the sphere, the box round the ray's segment): every collider the exact test can
//   accept is among them;
// - each candidate goes through the world's exact test on the world's placed shape
//   (SphereOverlapsShape, RayShape), and is kept under the world's rules (placed, not
//   being destroyed, its object's layer in the mask, read at the query);
// - the kept ones are sorted as the world sorts them (QueryOrder.h): overlaps by
//   registration number, all-hit casts by distance, ties by registration number. These keys
//   are unique, so the order of the cells plays no part.
// Input is checked as Physics checks it, with the same warnings; a cast longer than
// kUnclippedCast is clipped at the world's reach as Physics clips it, a shorter one needs
// no clip (no placed shape lies beyond the reach).
//
// Colliders whose bounds span more than kMaxCells cells are kept in one list that every
// query reads. Results go into the caller's vectors; once those and the grid's own lists
// have grown, neither a query nor a move allocates.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"

namespace plat {
class GameObject;
}

namespace plat::phys {

class Collider;
class World;
struct WorldEntry;

class GridIndex {
 public:
  static constexpr int kMaxCells = 64;
  // Far beyond any battle; keeps cell numbers and their products in range.
  static constexpr double kCellLimit = 1 << 28;
  // Casts up to this length are not clipped at the world's reach (see RaycastAll).
  static constexpr float kUnclippedCast = 1.0e4f;

  // Attaches to the world and takes in its present colliders. One index follows a world:
  // a new one takes over, and an index the world no longer feeds (taken over, or its
  // world gone) answers through Physics. cellSize: the side of a cell, best about the
  // queries' reach; not positive or not finite throws std::invalid_argument.
  GridIndex(World& world, float cellSize);
  ~GridIndex();
  GridIndex(const GridIndex&) = delete;
  GridIndex& operator=(const GridIndex&) = delete;

  // Physics::OverlapSphere's answer.
  void OverlapSphere(const Vector3& position, float radius, std::uint32_t mask, std::vector<Collider*>& found);
  // Physics::RaycastAll's answer.
  void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t mask, std::vector<RaycastHit>& hits);
  // Physics::BoxCastAll's answer; a cast the world's reach might shorten goes to Physics.
  void BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                  const Quaternion& orientation, float maxDistance, std::uint32_t mask, std::vector<RaycastHit>& hits);

  // For a caller that keeps its own record of some colliders (their positions, say): the
  // colliders the world placed, moved or took out since the caller's last call, once the
  // world is up to date as for a query. The pointers are only for matching: one taken out
  // may be gone. Noting starts with the first call; past a limit it stops and reports an
  // overflow instead, and the caller then reads everything afresh. One reader per index:
  // each call takes what the last one left. False when the index follows no world.
  bool TakeNoted(std::vector<Collider*>& colliders, bool& overflowed);

  // The world's contact pass (World::Step) takes its pairs from the cells while this is on:
  // Bullet then looks for no pairs as boxes move (its tree is kept as before, for the
  // world's casts). With `check`, Bullet's pair search goes on as well and each step
  // compares the two sets, pair by pair and side by side (counted below).
  void setContactPairs(bool on, bool check = false);
  bool contactPairs() const { return contactPairs_; }
  bool checksContactPairs() const { return checkPairs_; }
  std::uint64_t contactPairsChecked() const { return pairsChecked_; }
  std::uint64_t contactPairMismatches() const { return pairMismatches_; }

  // Drops every record and takes the world's present colliders in afresh.
  void Clear();
  float cellSize() const { return cellSize_; }
  // Colliders in cells, and in the list of large ones.
  std::size_t binnedCount() const;
  std::size_t largeCount() const { return large_.size(); }

  // Called by the world.
  void Note(WorldEntry& entry);
  void Forget(WorldEntry& entry);
  void Detach();
  // Every pair of placed colliders whose bounds may meet, each once (the cells they
  // share, and the large ones against all), the index brought up to date first. Among
  // them are all pairs whose bounds meet; the caller tests the bounds.
  void CandidatePairs(std::vector<std::pair<WorldEntry*, WorldEntry*>>& pairs);
  // Counts a check of the contact pass's pairs and whether the two sets differed.
  void NoteContactCheck(bool same);

 private:
  struct Cells {
    std::int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool operator==(const Cells&) const = default;
    std::int64_t count() const { return std::int64_t(x1 - x0 + 1) * std::int64_t(z1 - z0 + 1); }
  };
  struct Slot {
    WorldEntry* entry = nullptr;
    // The collider's object, whose layer is read first: a query's mask turns away about
    // half its candidates before their bounds are read.
    const GameObject* object = nullptr;
    // The entry's world bounds as placed, kept here so most candidates are turned away
    // without a read of the entry.
    Vector3 low, high;
    Cells cells;
    bool binned = false;
    bool large = false;
    std::uint32_t seen = 0;
  };

  Cells cellsOf(const Bounds& box) const { return cellsOf(box.min(), box.max()); }
  Cells cellsOf(const Vector3& low, const Vector3& high) const {
    return {cellOf(low.x), cellOf(low.z), cellOf(high.x), cellOf(high.z)};
  }
  // In the class so that it inlines: every query and move asks a few.
  std::int32_t cellOf(float coordinate) const {
    const double scaled = double(coordinate) * inverse_;
    if (!(scaled >= -kCellLimit)) return std::int32_t(-kCellLimit);  // NaN too
    if (scaled >= kCellLimit) return std::int32_t(kCellLimit);
    // The floor without a library call: within the limits the truncation is exact and one
    // above for negative fractions.
    std::int32_t cell = std::int32_t(scaled);
    if (double(cell) > scaled) --cell;
    return cell;
  }
  std::size_t bucketOf(std::int32_t x, std::int32_t z) const {
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(z) * 19349663u;
    h ^= h >> 15;
    return std::size_t(h) & (buckets_.size() - 1);
  }
  // Brings the world and the cells up to date.
  void Refresh();
  void Rebin(WorldEntry& entry);
  void Unbin(Slot& slot, int id);
  void Bin(Slot& slot, int id);
  void Grow();
  void TakeWorld();
  void DropRecords();
  void NextStamp();
  // Visits the large colliders, and all the others too when the query spans more cells
  // than there are colliders (then true).
  template <class F>
  bool VisitAllInstead(const Cells& query, F& consider);
  // Visits once per query each collider filed in the column's cells z0..z1.
  template <class F>
  void VisitColumn(std::int32_t x, std::int32_t z0, std::int32_t z1, F& consider);
  // Calls visit(entry) once for each binned entry in the mask whose bounds meet the box.
  template <class F>
  void ForEachCandidate(const Bounds& box, std::uint32_t mask, F&& visit);
  // The same for the box round a segment swept by a box of half sizes `swept`, reading
  // only the cells near the segment.
  template <class F>
  void ForEachAlong(const Vector3& from, const Vector3& to, const Vector3& swept, std::uint32_t mask, F&& visit);
  // The world's reach from the origin measured on the placed bounds (0 with none placed).
  float ReachFrom(const Vector3& origin) const;

  World* world_;
  float cellSize_;
  double inverse_;
  std::vector<Slot> slots_;
  std::vector<int> freeSlots_;
  std::vector<std::vector<int>> buckets_;
  std::vector<int> large_;
  std::vector<WorldEntry*> queued_;
  std::uint32_t stamp_ = 0;
  std::size_t binned_ = 0;
  // What TakeNoted hands out.
  void NoteForReader(Collider* collider);
  std::vector<Collider*> noted_;
  bool noting_ = false;
  bool notedOverflow_ = false;
  bool contactPairs_ = false;
  bool checkPairs_ = false;
  std::uint64_t pairsChecked_ = 0;
  std::uint64_t pairMismatches_ = 0;
};

}  // namespace plat::phys

#pragma once
// The target search's record of a side's units: each unit's position and collider
// diagonal, filed in a grid on the horizontal plane, so that a search reads the cells
// nearest the searching unit first and stops once no farther cell can hold a unit as near
// as the best one found.
//
// It follows the battle's grid index: before each search, every unit whose collider the
// world placed, moved or took out since the last search is read again (a pose write on the
// unit or above it moves its collider), and a change in the list itself (a unit joined or
// left) reads the whole side again. Units the index cannot follow (no collider, a collider
// out of the world or not at or below the unit) are kept apart and read live in every
// search, as the full scan reads them.
//
// The answer is the full scan's: among the units `admits` accepts, the one with the least
// unit distance, ties to the lower list index. Distances come from the same positions and
// diagonals through the same formula, and a cell is passed over only when a lower bound on
// the distance of anything filed in it (with margins for the rounding of positions into
// cells) is above the best distance so far.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "battle/units/AIState.h"
#include "platform/math/Vector3.h"

namespace plat::phys {
class Collider;
class GridIndex;
}  // namespace plat::phys

class TargetGrid {
 public:
  // admits(list index, distance) says whether a unit may be picked at that distance.
  class Admits {
   public:
    template <class F>
      requires(!std::is_same_v<std::remove_cv_t<F>, Admits>)
    Admits(F& f) : object_(&f), call_([](void* o, std::size_t i, float d) { return (*static_cast<F*>(o))(i, d); }) {}
    bool operator()(std::size_t index, float distance) const { return call_(object_, index, distance); }

   private:
    void* object_;
    bool (*call_)(void*, std::size_t, float);
  };

  // The list index of the pick for a unit at position with that diagonal, or -1 for none;
  // only units nearer than `below` can be admitted. False when the record cannot answer
  // (no index to follow, a position that is not finite): the caller scans the list.
  bool Nearest(plat::phys::GridIndex& index, const UnitList& list, const plat::Vector3& position, float diagonal,
               float below, const Admits& admits, std::int64_t& found);

  // Forgets every side (the next search reads them afresh).
  void Reset();

 private:
  struct Unit {
    plat::Vector3 position;
    float diagonal = 0.0f;
    // The collider it is filed under in byCollider, if any.
    const plat::phys::Collider* collider = nullptr;
    // Its cell, or -1: read live (loose), or never picked (kept = false).
    std::int32_t cell = -1;
    bool loose = false;
  };
  struct Side {
    const UnitList* list = nullptr;
    // The list's handles as last read, byte for byte: a join, a death taken out of the list
    // or a new battle's unit in an old place changes them.
    std::vector<unsigned char> handles;
    std::vector<Unit> units;
    std::unordered_map<const plat::phys::Collider*, std::size_t> byCollider;
    std::vector<std::size_t> loose;
    std::vector<std::vector<std::size_t>> cells;
    float originX = 0.0f, originZ = 0.0f, cellSize = 1.0f;
    std::int32_t width = 0, depth = 0;
    // At least the greatest diagonal of a filed unit.
    float maxDiagonal = 0.0f;
    bool built = false;
  };

  Side& SideOf(const UnitList& list);
  bool HandlesChanged(const Side& side) const;
  void Build(Side& side);
  void Read(Side& side, std::size_t i);
  void Unfile(Side& side, std::size_t i);
  std::int32_t CellOf(const Side& side, float x, float z) const;

  const plat::phys::GridIndex* index_ = nullptr;
  std::vector<Side> sides_;
  std::vector<plat::phys::Collider*> noted_;
};

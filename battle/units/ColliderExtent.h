#pragma once
// The size of a unit collider's world bounds, kept between reads. It is worked out again
// only after a pose write anywhere up the collider's transform chain (every write stamps
// the transform) or a change of the collider or its local shape, so a read always gives
// what `Collider::bounds().size()` gives at that moment. The distance and separation
// checks read it for every pair of units in a step.
#include <array>
#include <cstdint>

#include "platform/math/Vector3.h"

namespace plat::phys {
class Collider;
}

class ColliderExtent {
 public:
  ColliderExtent() = default;
  // A copied unit keeps nothing of its original's.
  ColliderExtent(const ColliderExtent&) {}
  ColliderExtent& operator=(const ColliderExtent&) { return *this; }

  // The collider's world bounds size; zero for none.
  const plat::Vector3& Size(const plat::phys::Collider* collider);
  // The magnitude of that size (the box diagonal); zero for none.
  float Diagonal(const plat::phys::Collider* collider);

  // What the world bounds of a collider depend on besides its transform chain: its kind
  // and the local shape, by bits. `known` is false for a collider class it cannot read.
  struct LocalShape {
    int kind = -1;
    std::array<std::uint32_t, 10> bits{};
    bool known = false;
    bool operator==(const LocalShape&) const = default;
  };
  static LocalShape LocalShapeOf(const plat::phys::Collider& collider);

 private:
  bool Fresh(const plat::phys::Collider& collider, std::uint64_t stamp, const LocalShape& shape) const;

  const plat::phys::Collider* collider_ = nullptr;
  std::uint64_t stamp_ = 0;
  LocalShape shape_;
  plat::Vector3 size_;
  float diagonal_ = 0.0f;
};

/*
 * Keeps the size and diagonal of a collider's world bounds and works them out again only when
 * their inputs change. A read of a collider builds a key from its address, the newest write stamp
 * on its transform chain and the bits of its local shape. If the key matches the stored one, the
 * stored size is returned; otherwise the bounds are read and the key replaced. Size and diagonal
 * are refreshed together, so they describe the same moment.
 */
#include "battle/units/ColliderExtent.h"

#include <algorithm>
#include <bit>
#include <typeinfo>

#include "platform/core/Transform.h"
#include "platform/phys/Collider.h"

namespace {

using plat::phys::BoxCollider;
using plat::phys::CapsuleCollider;
using plat::phys::Collider;
using plat::phys::MeshCollider;
using plat::phys::SphereCollider;

// The newest write stamp up the chain: it grows whenever any pose on the chain is written
// or the chain is re-parented.
std::uint64_t extentChainStamp(const plat::Transform& transform) {
  std::uint64_t stamp = 0;
  for (const plat::Transform* t = &transform; t; t = t->parent()) stamp = std::max(stamp, t->writeStamp());
  return stamp;
}

struct ShapeBits {
  ColliderExtent::LocalShape& shape;
  std::size_t next = 0;
  // Comparing bits lets a NaN match itself, while 0.0 against -0.0 merely costs a recompute. next
  // must stay below 10; the longest shape, a mesh, writes 3 + 3 + 3 = 9 values.
  void add(float value) { shape.bits[next++] = std::bit_cast<std::uint32_t>(value); }
  void add(const plat::Vector3& v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
};

}  // namespace

ColliderExtent::LocalShape ColliderExtent::LocalShapeOf(const Collider& collider) {
  LocalShape shape;
  ShapeBits bits{shape};
  bits.add(collider.center());
  // The classes are final, so comparing the exact type is the cast test.
  const std::type_info& type = typeid(collider);
  if (type == typeid(BoxCollider)) {
    shape.kind = 0;
    bits.add(static_cast<const BoxCollider&>(collider).size());
  } else if (type == typeid(SphereCollider)) {
    shape.kind = 1;
    bits.add(static_cast<const SphereCollider&>(collider).radius());
  } else if (type == typeid(CapsuleCollider)) {
    const auto& capsule = static_cast<const CapsuleCollider&>(collider);
    shape.kind = 2;
    bits.add(capsule.radius());
    bits.add(capsule.height());
    bits.add(float(capsule.direction()));
  } else if (type == typeid(MeshCollider)) {
    const auto& mesh = static_cast<const MeshCollider&>(collider);
    shape.kind = 3;
    bits.add(mesh.meshBounds().center);
    bits.add(mesh.meshBounds().extents);
  } else {
    // known stays false here, so Fresh refuses the shape and the bounds are read on every call.
    return shape;
  }
  shape.known = true;
  return shape;
}

bool ColliderExtent::Fresh(const Collider& collider, std::uint64_t stamp, const LocalShape& shape) const {
  return shape.known && collider_ == &collider && stamp_ == stamp && shape_ == shape;
}

// The result refers to the member, so a later Size or Diagonal call can change what the caller
// holds.
const plat::Vector3& ColliderExtent::Size(const Collider* collider) {
  if (!collider) {
    // With no collider stored, the next real one fails Fresh and cannot be given this zero size.
    collider_ = nullptr;
    size_ = plat::Vector3::zero;
    diagonal_ = 0.0f;
    return size_;
  }
  const std::uint64_t stamp = extentChainStamp(collider->transform());
  LocalShape shape = LocalShapeOf(*collider);
  if (!Fresh(*collider, stamp, shape)) {
    size_ = collider->bounds().size();
    diagonal_ = size_.magnitude();
    collider_ = collider;
    stamp_ = stamp;
    shape_ = shape;
  }
  return size_;
}

float ColliderExtent::Diagonal(const Collider* collider) {
  Size(collider);
  return diagonal_;
}

/*
 * Turns authored collider shapes into world shapes and finds the body a collider belongs to. Both
 * answers are cached in mutable fields and checked on each read: the placement against the newest
 * pose stamp up the parents, the body against the saved parent chain and the body generation.
 * Subclasses supply a local shape, and the base applies scale, rotation and position. Setters
 * report through shapeChanged, because a shape edit moves no pose stamp.
 */
#include "platform/phys/Collider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/phys/PointerSet.h"
#include "platform/phys/Rigidbody.h"
#include "platform/phys/World.h"

namespace plat::phys {
namespace {
Vector3 absolute(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

namespace {
// Every collider that exists; only looked up, never walked. Kept past static teardown.
PointerSet& liveColliders() {
  static auto* all = new PointerSet();
  return *all;
}
}  // namespace

Collider::Collider() { liveColliders().insert(this); }
// Members are copied by name here, so a new field of this class takes its default in copies unless
// it is added. The copy registers its own address.
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_), center_(other.center_) {
  liveColliders().insert(this);
}
// An address left in the set could later belong to some other component, which Of would then cast
// to a collider.
Collider::~Collider() { liveColliders().erase(this); }

Collider* Collider::Of(Component* component) {
  return liveColliders().contains(component) ? static_cast<Collider*>(component) : nullptr;
}

// Values are not compared, so setting the same centre again still drops the placement and marks
// the shape dirty.
void Collider::setCenter(const Vector3& center) { setShapeValue(center_, center); }

bool Collider::bodyLookupHolds() const {
  const BodyLookup& last = bodyLookup_;
  // The generation is compared before the saved body is touched, since that pointer may outlive
  // its body.
  if (!last.valid || last.generation != Rigidbody::generation()) return false;
  // A body marked for destruction is skipped by the walk from then on.
  if (last.body && last.body->destroying()) return false;
  const GameObject* object = &gameObject();
  for (int i = 0; i < last.length; ++i) {
    // Saved entries are never null, so a chain that has become shorter fails here before a null
    // object is asked for its parent.
    if (object != last.chain[i]) return false;
    object = object->parent();
  }
  // Without a body the walk went up to a root.
  return last.body || !object;
}

Rigidbody* Collider::attachedRigidbody() const {
  if (bodyLookupHolds()) return bodyLookup_.body;
  BodyLookup& last = bodyLookup_;
  last.valid = false;
  int length = 0;
  Rigidbody* found = nullptr;
  for (const GameObject* object = &gameObject(); object; object = object->parent()) {
    // Counting goes on past the array's end while storing stops. A walk of 8 objects is kept; one
    // of 9 leaves the lookup invalid and is repeated on the next call.
    if (length < BodyLookup::kDepth) last.chain[length] = object;
    ++length;
    found = object->GetComponentIfAny<Rigidbody>();
    if (found) break;
  }
  if (length <= BodyLookup::kDepth) {
    last.length = length;
    last.body = found;
    last.generation = Rigidbody::generation();
    last.valid = true;
  }
  return found;
}

// The cheap flags come first, so a collider outside the world does not compute a placement here.
bool Collider::inWorld() const { return slot_.joined && !destroying() && worldShape().finite(); }

std::uint64_t Collider::poseStamp() const {
  std::uint64_t stamp = 0;
  // Parents count because moving one moves the collider: own stamp 12 under a parent stamped 40
  // gives 40.
  for (const Transform* t = &transform(); t; t = t->parent()) stamp = std::max(stamp, t->writeStamp());
  return stamp;
}

const Collider::Placement& Collider::placement() const {
  // Every pose write and change of parent takes a new, higher stamp, so an equal newest
  // stamp means nothing up the chain was written; shape edits clear `valid`.
  std::uint64_t stamp = poseStamp();
  if (!placement_.valid || placement_.stamp != stamp) {
    const Transform& t = transform();
    if (t.parent()) {
      placement_.shape = computeWorldShape(nullptr);
      placement_.bounds = placement_.shape.bounds();
    } else {
      // A root's rotation is its own: one basis of it places the centre and bounds a box.
      const Basis turn = toBasis(t.localRotation());
      placement_.shape = computeWorldShape(&turn);
      placement_.bounds = placement_.shape.bounds(turn);
    }
    placement_.stamp = stamp;
    placement_.valid = true;
  }
  return placement_;
}

WorldShape Collider::computeWorldShape(const Basis* rootTurn) const {
  WorldShape shape = localShape();
  const Transform& t = transform();
  // Mirrored objects have negative scale; sizes need its magnitude, while the centre below keeps
  // the sign.
  Vector3 scale = absolute(t.lossyScale());
  // TransformPoint's sum for a root, with the basis given.
  shape.center = rootTurn ? t.localPosition() + *rootTurn * Vector3::Scale(t.localScale(), shape.center)
                          : t.TransformPoint(shape.center);
  shape.rotation = t.rotation();
  switch (shape.kind) {
    case WorldShape::Kind::Box:
      shape.halfExtents = Vector3::Scale(scale, absolute(shape.halfExtents));
      break;
    case WorldShape::Kind::Sphere:
      // A sphere stays a sphere under uneven scale by following the largest axis: radius 0.5 at
      // scale (1, 2, 3) becomes 1.5.
      shape.radius = std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z});
      break;
    case WorldShape::Kind::Capsule: {
      // Local halfSegment holds half the height; the radius follows the wider cross axis.
      float across = 0.0f;
      for (int i = 0; i < 3; ++i) {
        if (i != shape.axis) across = std::max(across, scale[i]);
      }
      shape.radius = std::fabs(shape.radius) * across;
      float halfHeight = std::fabs(shape.halfSegment) * scale[shape.axis];
      // Takes the cap off the half height. The default capsule keeps 1 - 0.5 = 0.5; at scale (2,
      // 1, 1) its radius grows to 1 and the segment drops to 0, a sphere.
      shape.halfSegment = std::max(0.0f, halfHeight - shape.radius);
      break;
    }
  }
  return shape;
}

WorldShape Collider::shapeOfKind(WorldShape::Kind kind) const {
  WorldShape shape;
  shape.kind = kind;
  shape.center = center_;
  return shape;
}

void Collider::shapeChanged() {
  placement_.valid = false;
  slot_.shapeDirty = true;
  // A collider outside the world keeps only the dirty flag.
  if (slot_.joined) engine().physicsWorld().NoteShapeChange();
}

void Collider::OnEnable() { engine().physicsWorld().Join(*this); }
void Collider::OnDisable() { engine().physicsWorld().Leave(*this); }

void BoxCollider::setSize(const Vector3& size) { setShapeValue(size_, size); }

WorldShape BoxCollider::localShape() const {
  WorldShape shape = shapeOfKind(WorldShape::Kind::Box);
  shape.halfExtents = size_ * 0.5f;
  return shape;
}

void SphereCollider::setRadius(float radius) { setShapeValue(radius_, radius); }

WorldShape SphereCollider::localShape() const {
  WorldShape shape = shapeOfKind(WorldShape::Kind::Sphere);
  shape.radius = radius_;
  return shape;
}

void CapsuleCollider::setRadius(float radius) { setShapeValue(radius_, radius); }

void CapsuleCollider::setHeight(float height) { setShapeValue(height_, height); }

void CapsuleCollider::setDirection(int axis) {
  // The axis indexes the scale in computeWorldShape, so it has to stay within 0 to 2.
  if (axis < 0 || axis > 2) {
    log::warning(fmt::format("capsule direction {} is not 0, 1 or 2; it stays {}", axis, direction_));
    return;
  }
  direction_ = axis;
  shapeChanged();
}

WorldShape CapsuleCollider::localShape() const {
  WorldShape shape = shapeOfKind(WorldShape::Kind::Capsule);
  shape.radius = radius_;
  // Still includes the cap; the radius comes off after scaling, because height and radius follow
  // different axes.
  shape.halfSegment = height_ * 0.5f;
  shape.axis = direction_;
  return shape;
}

void MeshCollider::setMeshBounds(const Bounds& bounds) { setShapeValue(meshBounds_, bounds); }

WorldShape MeshCollider::localShape() const {
  // The collider's centre shifts the mesh's own bounds centre, and the extents serve as half
  // sizes.
  return WorldShape::Box(center() + meshBounds_.center, meshBounds_.extents);
}

}  // namespace plat::phys

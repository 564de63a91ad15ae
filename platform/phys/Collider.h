#pragma once
// Colliders: a shape on an object that queries and contact events see while the collider
// is enabled and its object active. Shapes are authored in the object's local frame.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Shape.h"

namespace plat::phys {

class Rigidbody;
class World;

class Collider : public Behaviour {
 public:
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& center);

  // The nearest Rigidbody on this object or up its parents, or null. The answer is kept
  // while the parent chain is the same and no body was made, destroyed or marked.
  Rigidbody* attachedRigidbody() const;
  // World axis-aligned box of the rotated, scaled shape. Both are kept until the pose
  // chain or the shape changes, so repeated reads cost a walk of the parent stamps.
  Bounds bounds() const { return placement().bounds; }
  WorldShape worldShape() const { return placement().shape; }

  // In the world: enabled, active, not being destroyed. A non-finite pose or size keeps a
  // collider out of the world until it is finite again.
  bool inWorld() const;
  // Numbered when it joins the world (Physics::ResetRegistration renumbers); 0 outside.
  std::uint32_t registration() const { return slot_.joined ? slot_.registration : 0; }

  void OnEnable() override;
  void OnDisable() override;

  // The component as a collider, or null; a set lookup, cheaper than a cast that fails
  // (the world asks it of every component below each moved object).
  static Collider* Of(Component* component);

  ~Collider() override;

 protected:
  Collider();
  Collider(const Collider& other);
  // The shape in the object's frame before scale, rotation and position apply.
  virtual WorldShape localShape() const = 0;
  // Size, centre or kind changed: the world rebuilds the shape at its next look.
  void shapeChanged();
  template <class T>
  void setShapeValue(T& field, const T& value) {
    field = value;
    shapeChanged();
  }
  // A local shape of that kind at the collider's centre.
  WorldShape shapeOfKind(WorldShape::Kind kind) const;

 private:
  friend class World;
  // The world shape with its bounds, valid for the pose chain's newest stamp.
  struct Placement {
    WorldShape shape;
    Bounds bounds;
    std::uint64_t stamp = 0;
    bool valid = false;
  };
  const Placement& placement() const;
  // The last attachedRigidbody answer and the objects it walked (own object first).
  struct BodyLookup {
    static constexpr int kDepth = 8;
    const GameObject* chain[kDepth] = {};
    int length = 0;
    Rigidbody* body = nullptr;
    std::uint64_t generation = 0;
    bool valid = false;
  };
  bool bodyLookupHolds() const;
  // rootTurn: toBasis of the rotation of a root object's pose, which places the centre.
  WorldShape computeWorldShape(const Basis* rootTurn) const;
  // The newest pose write on the object or up its parents: a pose is unchanged while it is.
  std::uint64_t poseStamp() const;
  // World bookkeeping; a copy starts outside the world.
  struct Slot {
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
    bool joined = false;
    bool shapeDirty = true;
    bool warnedNonFinite = false;
    std::uint32_t registration = 0;
    std::uint64_t syncedStamp = 0;
    int index = -1;
  };
  bool isTrigger_ = false;
  Vector3 center_;
  Slot slot_;
  // A copy starts without one.
  mutable Placement placement_;
  mutable BodyLookup bodyLookup_;
};

class BoxCollider final : public Collider {
 public:
  const Vector3& size() const { return size_; }
  void setSize(const Vector3& size);

 protected:
  WorldShape localShape() const override;

 private:
  Vector3 size_ = Vector3::one;
};

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  WorldShape localShape() const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  // End to end, caps included; below twice the radius it is a sphere.
  float height() const { return height_; }
  void setHeight(float height);
  // 0 x, 1 y, 2 z; another value is refused with a warning.
  int direction() const { return direction_; }
  void setDirection(int axis);

 protected:
  WorldShape localShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// A mesh stands in as the box of its authored local bounds; `convex` is kept as state.
class MeshCollider final : public Collider {
 public:
  const Bounds& meshBounds() const { return meshBounds_; }
  void setMeshBounds(const Bounds& bounds);
  bool convex() const { return convex_; }
  void setConvex(bool convex) { convex_ = convex; }

 protected:
  WorldShape localShape() const override;

 private:
  Bounds meshBounds_{Vector3::zero, Vector3::one};
  bool convex_ = false;
};

}  // namespace plat::phys

#pragma once
// Collider: the area of an object that takes touches. A box in the object's local
// plane around `center`; a zero size takes the rectangle of the widget on the same
// object. Disabled colliders take nothing.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace plat::ui {

class Collider : public Behaviour {
 public:
  Vector3 center;
  Vector3 size;

  // Centre and size actually used (the widget's rectangle when size is zero).
  Vector3 effectiveCenter() const;
  Vector3 effectiveSize() const;
  // Whether a world point lies inside the box, seen along the object's local z.
  bool Contains(const Vector3& worldPoint) const;
  // The box centre in world space.
  Vector3 worldCenter() const;
};

}  // namespace plat::ui

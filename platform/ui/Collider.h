#pragma once
// Collider: the area of an object that takes touches. A box in the object's local
// plane around `center`; a zero size takes the rectangle of the widget on the same
// object. Disabled colliders take nothing.
//
// Between its OnEnable and OnDisable a collider is on one process-wide list that the
// UI ray reads (UiCamera.cpp) instead of walking every object for colliders.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace plat::ui {

class Widget;

class Collider : public Behaviour {
 public:
  Collider() = default;
  // A copy (Instantiate) starts off the list; it joins when it is enabled.
  Collider(const Collider& other) : Behaviour(other), center(other.center), size(other.size) {}
  Collider& operator=(const Collider&) = delete;
  ~Collider() override;

  Vector3 center;
  Vector3 size;

  // Centre and size actually used (the widget's rectangle when size is zero).
  Vector3 effectiveCenter() const;
  Vector3 effectiveSize() const;
  // Whether a world point lies inside the box, seen along the object's local z.
  bool Contains(const Vector3& worldPoint) const;
  // The box centre in world space.
  Vector3 worldCenter() const;
  // The world point in the object's local space (Transform::InverseTransformPoint), or
  // a point outside every box when the object or one above it is scaled to zero across
  // x or y (a flattened collider takes no touch); kept for the next ask with the same point while no transform from the object up
  // to its root has been written: a held finger casts the same point every frame.
  const Vector3& localPointOf(const Vector3& worldPoint) const;

  void OnEnable() final;
  void OnDisable() final;

  // The colliders that are active and enabled (isActiveAndEnabled), of every engine,
  // in no particular order.
  static const std::vector<Collider*>& enabledColliders();

  // The widget on the same object whose rectangle a zero size takes (GetComponent),
  // kept while the object's components are as they were and it is not being destroyed.
  const Widget* boxWidget() const;
  // effectiveCenter and effectiveSize, worked out again only when the collider's own
  // centre or size, or the widget's presence, size or pivot differ from the last time.
  struct Box {
    Vector3 center;
    Vector3 size;
  };
  const Box& box() const;

 private:
  static constexpr std::size_t kOffList = static_cast<std::size_t>(-1);
  void leaveList();
  std::size_t listSlot_ = kOffList;
  // localPointOf's last answer; stamp 0 when there is none.
  mutable Vector3 askedWorld_;
  mutable Vector3 answeredLocal_;
  mutable std::uint64_t answeredStamp_ = 0;
  // boxWidget's last answer and the object's components stamp it was found at (0: none).
  mutable Ref<Widget> widget_;
  mutable bool hadWidget_ = false;
  mutable std::uint64_t widgetStamp_ = 0;
  // box's last answer and what it was worked out from.
  mutable Box box_;
  mutable bool boxKnown_ = false;
  mutable bool boxFromWidget_ = false;
  mutable Vector3 boxOwnCenter_;
  mutable Vector3 boxOwnSize_;
  mutable int boxWidth_ = 0;
  mutable int boxHeight_ = 0;
  mutable int boxPivot_ = 0;
};

}  // namespace plat::ui

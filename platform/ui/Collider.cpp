#include "platform/ui/Collider.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/ColliderBox.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

namespace {
bool zero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Never freed: colliders that outlive the statics still leave it.
std::vector<Collider*>& colliderList() {
  static auto* list = new std::vector<Collider*>();
  return *list;
}
}  // namespace

Collider::~Collider() { leaveList(); }

const std::vector<Collider*>& Collider::enabledColliders() { return colliderList(); }

void Collider::OnEnable() {
  if (listSlot_ != kOffList) return;
  std::vector<Collider*>& list = colliderList();
  listSlot_ = list.size();
  list.push_back(this);
}

void Collider::OnDisable() { leaveList(); }

// Constant time: the last entry takes the leaving one's slot.
void Collider::leaveList() {
  if (listSlot_ == kOffList) return;
  std::vector<Collider*>& list = colliderList();
  Collider* last = list.back();
  list[listSlot_] = last;
  last->listSlot_ = listSlot_;
  list.pop_back();
  listSlot_ = kOffList;
}

namespace {
// An object scaled to nothing across the plane, itself or above it: the inverse
// transform would map every point to its origin, so its box would hold them all.
bool flattened(const Transform& transform) {
  for (const Transform* at = &transform; at; at = at->parent()) {
    const Vector3& scale = at->localScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return true;
  }
  return false;
}

// The local point of a world point under a flattened object: outside every box.
const Vector3 kNowhere{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 0.0f};

bool sameBits(const Vector3& a, const Vector3& b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
}  // namespace

// The collider's own centre and size, or its widget's rectangle when its size is zero.
const Collider::Box& Collider::box() const {
  const Widget* widget = zero(size) ? boxWidget() : nullptr;
  if (boxKnown_ && sameBits(center, boxOwnCenter_) && sameBits(size, boxOwnSize_) &&
      (widget != nullptr) == boxFromWidget_ &&
      (!widget || (widget->width == boxWidth_ && widget->height == boxHeight_ &&
                   static_cast<int>(widget->pivot) == boxPivot_))) {
    return box_;
  }
  boxKnown_ = true;
  boxOwnCenter_ = center;
  boxOwnSize_ = size;
  boxFromWidget_ = widget != nullptr;
  box_ = {center, size};
  if (widget) {
    boxWidth_ = widget->width;
    boxHeight_ = widget->height;
    boxPivot_ = static_cast<int>(widget->pivot);
    box_ = {widget->localCenter(), {static_cast<float>(widget->width), static_cast<float>(widget->height), 0.0f}};
  }
  return box_;
}

const Widget* Collider::boxWidget() const {
  const GameObject& object = gameObject();
  if (widgetStamp_ == object.componentsStamp()) {
    if (!hadWidget_) return nullptr;
    const Widget* kept = widget_.get();
    if (kept && !kept->destroying()) return kept;
  }
  Widget* found = object.GetComponentIfAny<Widget>();
  widget_ = Ref<Widget>(found);
  hadWidget_ = found != nullptr;
  widgetStamp_ = object.componentsStamp();
  return found;
}

Vector3 Collider::effectiveCenter() const { return box().center; }

Vector3 Collider::effectiveSize() const { return box().size; }

bool Collider::Contains(const Vector3& worldPoint) const {
  return ContainsLocalPoint(*this, localPointOf(worldPoint));
}

bool ContainsLocalPoint(const Collider& collider, const Vector3& local) {
  const Collider::Box& b = collider.box();
  return std::fabs(local.x - b.center.x) <= b.size.x * 0.5f && std::fabs(local.y - b.center.y) <= b.size.y * 0.5f;
}

const Vector3& Collider::localPointOf(const Vector3& worldPoint) const {
  if (answeredStamp_ != 0 && sameBits(worldPoint, askedWorld_)) {
    // No transform anywhere written since: no need to look up the chain.
    if (answeredStamp_ == Transform::lastWriteStamp()) return answeredLocal_;
    const Transform* at = &transform();
    while (at && at->writeStamp() <= answeredStamp_) at = at->parent();
    if (!at) return answeredLocal_;
  }
  answeredLocal_ = flattened(transform()) ? kNowhere : transform().InverseTransformPoint(worldPoint);
  askedWorld_ = worldPoint;
  answeredStamp_ = Transform::lastWriteStamp();
  return answeredLocal_;
}

Vector3 Collider::worldCenter() const { return transform().TransformPoint(effectiveCenter()); }

}  // namespace plat::ui

#include "platform/ui/Collider.h"

#include <bit>
#include <cmath>
#include <cstdint>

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
// The centre and size in use: the collider's own, or its widget's rectangle when its
// size is zero.
void effectiveBox(const Collider& collider, Vector3& center, Vector3& size) {
  center = collider.center;
  size = collider.size;
  if (!zero(size)) return;
  if (const Widget* widget = collider.gameObject().GetComponent<Widget>()) {
    center = widget->localCenter();
    size = {static_cast<float>(widget->width), static_cast<float>(widget->height), 0.0f};
  }
}
}  // namespace

Vector3 Collider::effectiveCenter() const {
  Vector3 c, s;
  effectiveBox(*this, c, s);
  return c;
}

Vector3 Collider::effectiveSize() const {
  Vector3 c, s;
  effectiveBox(*this, c, s);
  return s;
}

bool Collider::Contains(const Vector3& worldPoint) const {
  return ContainsLocalPoint(*this, localPointOf(worldPoint));
}

bool ContainsLocalPoint(const Collider& collider, const Vector3& local) {
  Vector3 c, s;
  effectiveBox(collider, c, s);
  return std::fabs(local.x - c.x) <= s.x * 0.5f && std::fabs(local.y - c.y) <= s.y * 0.5f;
}

namespace {
bool sameBits(const Vector3& a, const Vector3& b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
}  // namespace

const Vector3& Collider::localPointOf(const Vector3& worldPoint) const {
  if (answeredStamp_ != 0 && sameBits(worldPoint, askedWorld_)) {
    const Transform* at = &transform();
    while (at && at->writeStamp() <= answeredStamp_) at = at->parent();
    if (!at) return answeredLocal_;
  }
  answeredLocal_ = transform().InverseTransformPoint(worldPoint);
  askedWorld_ = worldPoint;
  answeredStamp_ = Transform::lastWriteStamp();
  return answeredLocal_;
}

Vector3 Collider::worldCenter() const { return transform().TransformPoint(effectiveCenter()); }

}  // namespace plat::ui

#include "platform/phys/PushApart.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"

namespace plat::phys {
namespace {

struct PushBox {
  BoxCollider* collider = nullptr;
  Rigidbody* body = nullptr;
};

bool takesPart(const Rigidbody& body) {
  return body.pushApart() && !body.destroying() && !body.isKinematic() &&
         (body.constraints() & kFreezePosition) != kFreezePosition;
}

bool axisFree(const Rigidbody& body, int axis) {
  return (body.constraints() & (std::uint32_t(kFreezePositionX) << axis)) == 0;
}

float component(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 along(int axis, float amount) {
  Vector3 v;
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = amount;
  return v;
}

std::vector<PushBox> solidBoxes(std::span<Rigidbody* const> bodies) {
  std::vector<PushBox> boxes;
  for (Rigidbody* body : bodies) {
    if (!takesPart(*body)) continue;
    for (BoxCollider* box : body->gameObject().GetComponentsInChildren<BoxCollider>()) {
      if (box->inWorld() && !box->isTrigger() && box->attachedRigidbody() == body) boxes.push_back({box, body});
    }
  }
  std::sort(boxes.begin(), boxes.end(), [](const PushBox& a, const PushBox& b) {
    return a.collider->registration() < b.collider->registration();
  });
  return boxes;
}

void separate(PushBox& a, PushBox& b) {
  // Bounds are read afresh: an earlier pair of this pass may have moved either body.
  Bounds boxA = a.collider->bounds();
  Bounds boxB = b.collider->bounds();
  int axis = -1;
  float least = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float overlap = std::min(component(boxA.max(), i), component(boxB.max(), i)) -
                    std::max(component(boxA.min(), i), component(boxB.min(), i));
    if (overlap <= 0.0f) return;
    if (axis < 0 || overlap < least) {
      axis = i;
      least = overlap;
    }
  }
  // A on the lower side moves down the axis; equal centres push A down.
  float sign = component(boxA.center, axis) <= component(boxB.center, axis) ? -1.0f : 1.0f;
  bool freeA = axisFree(*a.body, axis);
  bool freeB = axisFree(*b.body, axis);
  if (!freeA && !freeB) return;
  float shareA = freeA && freeB ? 0.5f : freeA ? 1.0f : 0.0f;
  if (shareA > 0.0f) a.body->setPosition(a.body->position() + along(axis, sign * least * shareA));
  if (shareA < 1.0f) b.body->setPosition(b.body->position() - along(axis, sign * least * (1.0f - shareA)));
}

}  // namespace

void PushApart(std::span<Rigidbody* const> bodies) {
  std::vector<PushBox> boxes = solidBoxes(bodies);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (boxes[i].body != boxes[j].body) separate(boxes[i], boxes[j]);
    }
  }
}

}  // namespace plat::phys

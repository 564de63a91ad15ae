#include "platform/phys/PushApart.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"

namespace plat::phys {
namespace {

// A solid box of a taking part body, its world box as the pass began (with its corners,
// which the pair search reads often) and its body's slot.
struct PushBox {
  BoxCollider* collider = nullptr;
  std::size_t body = 0;
  Bounds start;
  Vector3 low;
  Vector3 high;
};

// A body taking part and how far the pass has moved it so far.
struct PushBody {
  Rigidbody* body = nullptr;
  Vector3 moved;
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

void collect(std::span<Rigidbody* const> bodies, std::vector<PushBody>& movers, std::vector<PushBox>& boxes) {
  for (Rigidbody* body : bodies) {
    if (!takesPart(*body)) continue;
    for (BoxCollider* box : body->gameObject().GetComponentsInChildren<BoxCollider>()) {
      if (!box->inWorld() || box->isTrigger() || box->attachedRigidbody() != body) continue;
      if (movers.empty() || movers.back().body != body) movers.push_back({body, Vector3::zero});
      const Bounds start = box->bounds();
      boxes.push_back({box, movers.size() - 1, start, start.min(), start.max()});
    }
  }
  std::sort(boxes.begin(), boxes.end(), [](const PushBox& a, const PushBox& b) {
    return a.collider->registration() < b.collider->registration();
  });
}

// The pairs overlapping as the pass starts, found by a sweep along x, in registration
// order (the boxes are in that order, so by their indices): grouped by their first box,
// each group's second boxes in order.
std::vector<std::pair<std::size_t, std::size_t>> startPairs(const std::vector<PushBox>& boxes) {
  std::vector<std::size_t> byMinX(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) byMinX[i] = i;
  std::sort(byMinX.begin(), byMinX.end(), [&boxes](std::size_t a, std::size_t b) {
    float minA = boxes[a].low.x, minB = boxes[b].low.x;
    return minA < minB || (minA == minB && a < b);
  });
  std::vector<std::pair<std::size_t, std::size_t>> found;
  std::vector<std::size_t> open;
  for (std::size_t index : byMinX) {
    const PushBox& box = boxes[index];
    std::erase_if(open, [&](std::size_t other) { return boxes[other].high.x <= box.low.x; });
    for (std::size_t other : open) {
      const PushBox& o = boxes[other];
      bool meets = o.low.y < box.high.y && box.low.y < o.high.y && o.low.z < box.high.z && box.low.z < o.high.z;
      if (meets && box.body != o.body) found.emplace_back(std::min(index, other), std::max(index, other));
    }
    open.push_back(index);
  }
  // Placed by first box (a counting pass), then each group sorted: the order of a full sort.
  std::vector<std::size_t> start(boxes.size() + 1, 0);
  for (const auto& pair : found) ++start[pair.first + 1];
  for (std::size_t i = 0; i < boxes.size(); ++i) start[i + 1] += start[i];
  std::vector<std::pair<std::size_t, std::size_t>> pairs(found.size());
  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (const auto& pair : found) pairs[next[pair.first]++] = pair;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::sort(pairs.begin() + std::ptrdiff_t(start[i]), pairs.begin() + std::ptrdiff_t(start[i + 1]));
  }
  return pairs;
}

// The boxes where the pairs before this one left them: a push translates a body's boxes.
void separate(const PushBox& a, const PushBox& b, std::vector<PushBody>& movers) {
  PushBody& moverA = movers[a.body];
  PushBody& moverB = movers[b.body];
  const Bounds boxA{a.start.center + moverA.moved, a.start.size()};
  const Bounds boxB{b.start.center + moverB.moved, b.start.size()};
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
  bool freeA = axisFree(*moverA.body, axis);
  bool freeB = axisFree(*moverB.body, axis);
  if (!freeA && !freeB) return;
  float shareA = freeA && freeB ? 0.5f : freeA ? 1.0f : 0.0f;
  moverA.moved += along(axis, sign * least * shareA);
  moverB.moved -= along(axis, sign * least * (1.0f - shareA));
}

}  // namespace

void PushApart(std::span<Rigidbody* const> bodies) {
  std::vector<PushBody> movers;
  std::vector<PushBox> boxes;
  collect(bodies, movers, boxes);
  if (boxes.size() < 2) return;
  for (const auto& [first, second] : startPairs(boxes)) separate(boxes[first], boxes[second], movers);
  for (const PushBody& mover : movers) {
    if (mover.moved != Vector3::zero) mover.body->setPosition(mover.body->position() + mover.moved);
  }
}

}  // namespace plat::phys

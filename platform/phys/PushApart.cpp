#include "platform/phys/PushApart.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/ComponentCast.h"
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
  // What a box of the start's size has as extents.
  Vector3 half;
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

// The box colliders on the object and below it in GetComponentsInChildren's order (active
// objects, components not being destroyed), without building its list.
template <class F>
void forEachBoxBelow(const GameObject& object, F& visit) {
  if (object.destroying() || !object.activeInHierarchy()) return;
  for (std::size_t i = 0, n = object.componentCount(); i < n; ++i) {
    Component* component = object.GetComponentAt(i);
    if (component->destroying()) continue;
    if (auto* box = componentCast<BoxCollider>(component)) visit(*box);
  }
  for (std::size_t i = 0, n = object.childCount(); i < n; ++i) forEachBoxBelow(*object.GetChild(i), visit);
}

void collect(std::span<Rigidbody* const> bodies, std::vector<PushBody>& movers, std::vector<PushBox>& boxes) {
  for (Rigidbody* body : bodies) {
    if (!takesPart(*body)) continue;
    auto take = [&](BoxCollider& box) {
      if (!box.inWorld() || box.isTrigger() || box.attachedRigidbody() != body) return;
      if (movers.empty() || movers.back().body != body) movers.push_back({body, Vector3::zero});
      const Bounds start = box.bounds();
      boxes.push_back({&box, movers.size() - 1, start, start.min(), start.max(), start.size() * 0.5f});
    };
    forEachBoxBelow(body->gameObject(), take);
  }
  std::sort(boxes.begin(), boxes.end(), [](const PushBox& a, const PushBox& b) {
    return a.collider->registration() < b.collider->registration();
  });
}

// A box the sweep has passed whose x range may still meet the next ones, its extents at hand.
struct OpenBox {
  float highX, lowY, highY, lowZ, highZ;
  std::size_t index;
  std::size_t body;
};

// What a pass works in; the lists keep their room from one step to the next.
struct PassLists {
  std::vector<PushBody> movers;
  std::vector<PushBox> boxes;
  std::vector<std::size_t> byMinX;
  std::vector<std::pair<std::size_t, std::size_t>> found;
  std::vector<OpenBox> open;
  std::vector<std::size_t> start;
  std::vector<std::size_t> next;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
};

// The pairs overlapping as the pass starts, found by a sweep along x, in registration
// order (the boxes are in that order, so by their indices): grouped by their first box,
// each group's second boxes in order.
const std::vector<std::pair<std::size_t, std::size_t>>& startPairs(PassLists& lists) {
  const std::vector<PushBox>& boxes = lists.boxes;
  std::vector<std::size_t>& byMinX = lists.byMinX;
  byMinX.resize(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) byMinX[i] = i;
  std::sort(byMinX.begin(), byMinX.end(), [&boxes](std::size_t a, std::size_t b) {
    float minA = boxes[a].low.x, minB = boxes[b].low.x;
    return minA < minB || (minA == minB && a < b);
  });
  std::vector<std::pair<std::size_t, std::size_t>>& found = lists.found;
  std::vector<OpenBox>& open = lists.open;
  found.clear();
  open.clear();
  for (std::size_t index : byMinX) {
    const PushBox& box = boxes[index];
    std::erase_if(open, [&](const OpenBox& other) { return other.highX <= box.low.x; });
    for (const OpenBox& o : open) {
      // z first: bodies stand about the plane, so z turns most away.
      bool meets = o.lowZ < box.high.z && box.low.z < o.highZ && o.lowY < box.high.y && box.low.y < o.highY;
      if (meets && box.body != o.body) found.emplace_back(std::min(index, o.index), std::max(index, o.index));
    }
    open.push_back({box.high.x, box.low.y, box.high.y, box.low.z, box.high.z, index, box.body});
  }
  // Placed by first box (a counting pass), then each group sorted: the order of a full sort.
  std::vector<std::size_t>& start = lists.start;
  start.assign(boxes.size() + 1, 0);
  for (const auto& pair : found) ++start[pair.first + 1];
  for (std::size_t i = 0; i < boxes.size(); ++i) start[i + 1] += start[i];
  std::vector<std::pair<std::size_t, std::size_t>>& pairs = lists.pairs;
  pairs.resize(found.size());
  lists.next.assign(start.begin(), start.end() - 1);
  for (const auto& pair : found) pairs[lists.next[pair.first]++] = pair;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::sort(pairs.begin() + std::ptrdiff_t(start[i]), pairs.begin() + std::ptrdiff_t(start[i + 1]));
  }
  return pairs;
}

// The boxes where the pairs before this one left them: a push translates a body's boxes.
void separate(const PushBox& a, const PushBox& b, std::vector<PushBody>& movers) {
  PushBody& moverA = movers[a.body];
  PushBody& moverB = movers[b.body];
  // The boxes' corners as Bounds{start centre + moved, start size} gives them.
  const Vector3 centreA = a.start.center + moverA.moved;
  const Vector3 centreB = b.start.center + moverB.moved;
  const Vector3 lowA = centreA - a.half, highA = centreA + a.half;
  const Vector3 lowB = centreB - b.half, highB = centreB + b.half;
  int axis = -1;
  float least = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float overlap = std::min(component(highA, i), component(highB, i)) - std::max(component(lowA, i), component(lowB, i));
    if (overlap <= 0.0f) return;
    if (axis < 0 || overlap < least) {
      axis = i;
      least = overlap;
    }
  }
  // A on the lower side moves down the axis; equal centres push A down.
  float sign = component(centreA, axis) <= component(centreB, axis) ? -1.0f : 1.0f;
  bool freeA = axisFree(*moverA.body, axis);
  bool freeB = axisFree(*moverB.body, axis);
  if (!freeA && !freeB) return;
  float shareA = freeA && freeB ? 0.5f : freeA ? 1.0f : 0.0f;
  moverA.moved += along(axis, sign * least * shareA);
  moverB.moved -= along(axis, sign * least * (1.0f - shareA));
}

}  // namespace

void PushApart(std::span<Rigidbody* const> bodies) {
  // Nothing a pass calls runs another pass on its thread.
  thread_local PassLists lists;
  std::vector<PushBody>& movers = lists.movers;
  std::vector<PushBox>& boxes = lists.boxes;
  movers.clear();
  boxes.clear();
  collect(bodies, movers, boxes);
  if (boxes.size() < 2) return;
  for (const auto& [first, second] : startPairs(lists)) separate(boxes[first], boxes[second], movers);
  for (const PushBody& mover : movers) {
    if (mover.moved != Vector3::zero) mover.body->setPosition(mover.body->position() + mover.moved);
  }
}

}  // namespace plat::phys

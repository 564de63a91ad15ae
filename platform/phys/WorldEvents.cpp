// The fixed-step point: integration, then the step's trigger and collision events.
#include <algorithm>
#include <typeinfo>
#include <vector>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/phys/PointerSet.h"
#include "platform/phys/Rigidbody.h"
#include "platform/phys/WorldState.h"

namespace plat::phys {
namespace {
using Pair = World::State::Pair;

bool present(const Collider* c) { return c->registration() != 0 && !c->destroying(); }

bool pairOrder(const Pair& x, const Pair& y) {
  if (x.a->registration() != y.a->registration()) return x.a->registration() < y.a->registration();
  return x.b->registration() < y.b->registration();
}

using PairKey = std::pair<Collider*, Collider*>;

bool hasPair(const std::vector<PairKey>& sorted, const PairKey& key) {
  return std::binary_search(sorted.begin(), sorted.end(), key);
}

// Whether the two colliders, on those bodies, make a pair at all, and of which kind.
bool classify(Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB, const LayerTable& layers, bool& trigger) {
  if (bodyA && bodyA == bodyB) return false;
  if (!layers.Meet(a.gameObject().layer(), b.gameObject().layer())) return false;
  trigger = a.isTrigger() || b.isTrigger();
  if (trigger) return bodyA || bodyB;
  return (bodyA && !bodyA->isKinematic()) || (bodyB && !bodyB->isKinematic());
}

// The component as a receiver, or null. Whether a class takes contact events is learned
// once per class: the cross cast that answers it is slow when it fails, and most fail.
ContactReceiver* receiverOf(Component* component) {
  static auto* nonReceivers = new PointerSet();
  const void* type = &typeid(*component);
  if (nonReceivers->contains(type)) return nullptr;
  auto* receiver = dynamic_cast<ContactReceiver*>(component);
  if (!receiver) nonReceivers->insert(type);
  return receiver;
}

// The receivers are those of the object when the delivery starts. Each component is asked
// for the receiver first: most are none, and that spares them the cast to a behaviour.
template <class F>
void deliverTo(Engine& engine, GameObject& object, const char* call, F&& f) {
  std::vector<std::pair<Behaviour*, ContactReceiver*>> receivers;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component* component = object.GetComponentAt(i);
    if (!component || component->destroying()) continue;
    ContactReceiver* receiver = receiverOf(component);
    if (!receiver) continue;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) receivers.emplace_back(behaviour, receiver);
  }
  for (const auto& entry : receivers) {
    Behaviour* behaviour = entry.first;
    ContactReceiver* receiver = entry.second;
    if (behaviour->destroying()) continue;
    engine.lifecycle().Invoke(*behaviour, call, [&] { f(*receiver); });
  }
}

Vector3 overlapCentre(const Bounds& a, const Bounds& b) {
  Vector3 low = Vector3::Max(a.min(), b.min());
  Vector3 high = Vector3::Min(a.max(), b.max());
  return (low + high) * 0.5f;
}
}  // namespace

void World::Step() {
  float dt = engine_.time().fixedDeltaTime();
  std::vector<Rigidbody*> bodies = state_->bodies;
  for (Rigidbody* body : bodies) {
    if (!body->destroying()) body->Integrate(dt, gravity_);
  }

  State& s = *state_;
  s.Sync();
  s.broadphase.calculateOverlappingPairs(&s.dispatcher);
  // Each entry's body, looked up once this pass: nothing runs that could add or move one.
  std::vector<Rigidbody*> bodyOf(s.entries.size());
  std::vector<char> bodyKnown(s.entries.size(), 0);
  auto bodyFor = [&](Collider& c) {
    int i = c.slot_.index;
    if (i < 0 || std::size_t(i) >= bodyOf.size()) return c.attachedRigidbody();
    if (!bodyKnown[std::size_t(i)]) {
      bodyOf[std::size_t(i)] = c.attachedRigidbody();
      bodyKnown[std::size_t(i)] = 1;
    }
    return bodyOf[std::size_t(i)];
  };
  std::vector<Pair> current;
  btBroadphasePairArray& array = s.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < array.size(); ++i) {
    auto* entryA = static_cast<WorldEntry*>(static_cast<btCollisionObject*>(array[i].m_pProxy0->m_clientObject)->getUserPointer());
    auto* entryB = static_cast<WorldEntry*>(static_cast<btCollisionObject*>(array[i].m_pProxy1->m_clientObject)->getUserPointer());
    if (!entryA || !entryB || !entryA->placed || !entryB->placed) continue;
    Collider* a = entryA->collider;
    Collider* b = entryB->collider;
    if (!present(a) || !present(b) || !entryA->bounds.Intersects(entryB->bounds)) continue;
    bool trigger = false;
    if (!classify(*a, bodyFor(*a), *b, bodyFor(*b), layers_, trigger)) continue;
    if (!s.Touching(*entryA, *entryB)) continue;
    if (a->registration() > b->registration()) std::swap(a, b);
    current.push_back({a, b, trigger});
  }
  std::sort(current.begin(), current.end(), pairOrder);

  std::vector<PairKey> before, now;
  before.reserve(s.previous.size());
  now.reserve(current.size());
  for (const Pair& p : s.previous) before.push_back({p.a, p.b});
  for (const Pair& p : current) now.push_back({p.a, p.b});
  std::sort(before.begin(), before.end());
  std::sort(now.begin(), now.end());
  std::vector<Pair> previous = s.previous;
  std::sort(previous.begin(), previous.end(), pairOrder);

  // Each side's object, then its body's object; a collider that left the world since (an
  // earlier handler disabled it) gets nothing more this step.
  auto send = [&](const Pair& p, const char* call, auto&& action) {
    for (int side = 0; side < 2; ++side) {
      Collider& self = side == 0 ? *p.a : *p.b;
      Collider& other = side == 0 ? *p.b : *p.a;
      if (!present(&self) || !present(&other)) return;
      Rigidbody* body = self.attachedRigidbody();
      deliverTo(engine_, self.gameObject(), call, [&](ContactReceiver& r) { action(r, other); });
      if (body && &body->gameObject() != &self.gameObject() && present(&self) && present(&other)) {
        deliverTo(engine_, body->gameObject(), call, [&](ContactReceiver& r) { action(r, other); });
      }
    }
  };

  for (const Pair& p : previous) {
    if (!p.trigger || hasPair(now, {p.a, p.b}) || !present(p.a) || !present(p.b)) continue;
    ++counts_.exits;
    send(p, "OnTriggerExit", [](ContactReceiver& r, Collider& other) { r.OnTriggerExit(other); });
  }
  for (const Pair& p : current) {
    if (hasPair(before, {p.a, p.b})) continue;
    if (p.trigger) {
      ++counts_.enters;
      send(p, "OnTriggerEnter", [](ContactReceiver& r, Collider& other) { r.OnTriggerEnter(other); });
    } else {
      ++counts_.collisions;
      Vector3 point = overlapCentre(p.a->bounds(), p.b->bounds());
      send(p, "OnCollisionEnter", [&](ContactReceiver& r, Collider& other) { r.OnCollisionEnter({&other, point}); });
    }
  }
  for (const Pair& p : current) {
    if (!p.trigger || !hasPair(before, {p.a, p.b})) continue;
    ++counts_.stays;
    send(p, "OnTriggerStay", [](ContactReceiver& r, Collider& other) { r.OnTriggerStay(other); });
  }

  // What a handler disabled or destroyed is gone without an Exit.
  s.previous.clear();
  for (const Pair& p : current) {
    if (p.a->registration() != 0 && p.b->registration() != 0) s.previous.push_back(p);
  }
}

}  // namespace plat::phys

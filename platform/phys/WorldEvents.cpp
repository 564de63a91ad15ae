// The fixed-step point: integration, then the step's trigger and collision events.
//
// A pair's exact test runs when someone could see its answer: when a contact receiver sits
// on either collider's object or on its body's object. Every other pair that meets the
// other conditions is kept as untested with the shapes the step saw. When one of its
// colliders gains a receiver later (a component attached, a body made or gone, a new
// parent), before the next step's events or between two deliveries of this step, the pair
// gets its test then, on those shapes, and takes its place in the step's order: every
// event is the one that testing every pair gives.
#include <algorithm>
#include <typeinfo>
#include <vector>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/phys/GridIndex.h"
#include "platform/phys/PointerSet.h"
#include "platform/phys/PushApart.h"
#include "platform/phys/Rigidbody.h"
#include "platform/phys/WorldState.h"

namespace plat::phys {
namespace {
using Pair = World::State::Pair;
using UntestedPair = World::State::UntestedPair;
using PairKey = std::pair<Collider*, Collider*>;

bool present(const Collider* c) { return c->registration() != 0 && !c->destroying(); }

void takeKeys(Pair& p) {
  p.keyA = p.a->registration();
  p.keyB = p.b->registration();
}

bool pairOrder(const Pair& x, const Pair& y) {
  if (x.keyA != y.keyA) return x.keyA < y.keyA;
  return x.keyB < y.keyB;
}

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

bool hasReceiver(const GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component* component = object.GetComponentAt(i);
    if (component && receiverOf(component)) return true;
  }
  return false;
}

// Whether a receiver (one being destroyed included) could take the entry's events, its
// collider being on that body; kept in the entry until the body or a components stamp
// changes.
bool watched(WorldEntry& entry, const Rigidbody* body) {
  const GameObject& own = entry.collider->gameObject();
  const GameObject* bodyObject = body && &body->gameObject() != &own ? &body->gameObject() : nullptr;
  std::uint64_t stamp = std::max(own.componentsStamp(), bodyObject ? bodyObject->componentsStamp() : 0);
  WorldEntry::Watch& watch = entry.watch;
  if (!watch.known || watch.body != body || watch.stamp != stamp) {
    watch = {body, stamp, hasReceiver(own) || (bodyObject && hasReceiver(*bodyObject)), true};
  }
  return watch.watched;
}

// What moves when something may have given a collider a receiver: a component attached,
// a body made, marked or gone, an object given a new parent.
struct WatchMarks {
  std::uint64_t components = GameObject::lastComponentsStamp();
  std::uint64_t bodies = Rigidbody::generation();
  std::uint64_t parents = GameObject::parentChanges();
  bool operator==(const WatchMarks&) const = default;
};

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

// One step's contacts: found, put in order, delivered, kept for the next step.
class StepContacts {
 public:
  StepContacts(World::State& state, Engine& engine, const LayerTable& layers, EventCounts& counts)
      : s_(state), engine_(engine), layers_(layers), counts_(counts), step_(++state.stepNumber) {
    ++state.look;
  }

  void Run() {
    Collect();
    Order();
    Deliver();
    s_.previous.clear();
    // What a handler disabled or destroyed is gone without an Exit.
    for (const Pair& p : s_.current) {
      if (p.a->registration() != 0 && p.b->registration() != 0) s_.previous.push_back(p);
    }
  }

 private:
  // The entry's body and watch as of this look.
  WorldEntry& lookAt(WorldEntry& entry) {
    if (entry.lookOf != s_.look) {
      entry.lookOf = s_.look;
      entry.lookBody = entry.collider->attachedRigidbody();
      entry.lookWatched = watched(entry, entry.lookBody);
    }
    return entry;
  }

  void keepShape(WorldEntry& entry) {
    int parity = int(step_ & 1);
    if (entry.stepShapeOf[parity] == step_) return;
    entry.stepShape[parity] = entry.shape;
    entry.stepShapeOf[parity] = step_;
  }

  void Collect() {
    s_.untestedBefore.swap(s_.untested);
    s_.untested.clear();
    s_.current.clear();
    if (!s_.GridPairs()) {
      btBroadphasePairArray& array = s_.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
      for (int i = 0; i < array.size(); ++i) {
        WorldEntry* entryA = entryOf(array[i].m_pProxy0);
        WorldEntry* entryB = entryOf(array[i].m_pProxy1);
        if (entryA && entryB) Consider(*entryA, *entryB);
      }
      return;
    }
    // From the grid's cells, each pair's sides as Bullet's pair list holds them: the side
    // Bullet took in first (the lower proxy number) first.
    s_.grid->CandidatePairs(s_.gridPairs);
    for (auto& [entryA, entryB] : s_.gridPairs) {
      if (!entryA->placed || !entryB->placed) continue;
      if (entryA->object.getBroadphaseHandle()->getUid() > entryB->object.getBroadphaseHandle()->getUid()) {
        std::swap(entryA, entryB);
      }
      Consider(*entryA, *entryB);
    }
    if (s_.grid->checksContactPairs()) CheckAgainstBullet();
  }

  static WorldEntry* entryOf(const btBroadphaseProxy* proxy) {
    return static_cast<WorldEntry*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
  }

  // The pairs of placed, present colliders whose bounds meet: the ones the pass looks at.
  static bool inPass(const WorldEntry& a, const WorldEntry& b) {
    return a.placed && b.placed && present(a.collider) && present(b.collider) && a.bounds.Intersects(b.bounds);
  }

  void Consider(WorldEntry& entryA, WorldEntry& entryB) {
    if (!inPass(entryA, entryB)) return;
    Collider* a = entryA.collider;
    Collider* b = entryB.collider;
    bool trigger = false;
    lookAt(entryA);
    lookAt(entryB);
    if (!classify(*a, entryA.lookBody, *b, entryB.lookBody, layers_, trigger)) return;
    bool testNow = s_.testEveryPair || entryA.lookWatched || entryB.lookWatched;
    if (testNow && !s_.Touching(entryA, entryB)) return;
    Pair pair{a, b, trigger};
    if (a->registration() > b->registration()) std::swap(pair.a, pair.b);
    takeKeys(pair);
    if (testNow) {
      s_.current.push_back(pair);
    } else {
      keepShape(entryA);
      keepShape(entryB);
      s_.untested.push_back({pair, &entryA, &entryB});
    }
  }

  // The grid's pairs against Bullet's, sides included.
  void CheckAgainstBullet() {
    auto& grid = s_.checkGrid;
    auto& bullet = s_.checkBullet;
    grid.clear();
    bullet.clear();
    for (const auto& pair : s_.gridPairs) {
      if (inPass(*pair.first, *pair.second)) grid.push_back(pair);
    }
    btBroadphasePairArray& array = s_.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < array.size(); ++i) {
      WorldEntry* entryA = entryOf(array[i].m_pProxy0);
      WorldEntry* entryB = entryOf(array[i].m_pProxy1);
      if (entryA && entryB && inPass(*entryA, *entryB)) bullet.emplace_back(entryA, entryB);
    }
    std::sort(grid.begin(), grid.end());
    std::sort(bullet.begin(), bullet.end());
    s_.grid->NoteContactCheck(grid == bullet);
  }

  static void sortedKeys(const std::vector<Pair>& pairs, std::vector<PairKey>& keys) {
    keys.clear();
    for (const Pair& p : pairs) keys.emplace_back(p.a, p.b);
    std::sort(keys.begin(), keys.end());
  }

  void Order() {
    std::sort(s_.current.begin(), s_.current.end(), pairOrder);
    s_.before.assign(s_.previous.begin(), s_.previous.end());
    for (Pair& p : s_.before) takeKeys(p);
    std::sort(s_.before.begin(), s_.before.end(), pairOrder);
    sortedKeys(s_.current, s_.currentKeys);
    sortedKeys(s_.before, s_.beforeKeys);
    for (UntestedPair& u : s_.untestedBefore) takeKeys(u.pair);
    marks_ = WatchMarks();
    TestNewlyWatched(s_.untestedBefore, step_ - 1, s_.before, s_.beforeKeys);
  }

  // Runs the left-out test of each pair that a receiver now watches, on the shapes of the
  // step that left it out, and files a touching pair in that step's pairs.
  void TestNewlyWatched(std::vector<UntestedPair>& pairs, std::uint64_t step, std::vector<Pair>& into,
                        std::vector<PairKey>& keys) {
    int parity = int(step & 1);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      UntestedPair& u = pairs[i];
      if (!lookAt(*u.first).lookWatched && !lookAt(*u.second).lookWatched) {
        pairs[kept++] = u;
        continue;
      }
      LooseObject first(u.first->stepShape[parity]);
      LooseObject second(u.second->stepShape[parity]);
      if (s_.Touching(first.shape, first.frame, first.object, second.shape, second.frame, second.object)) {
        File(u.pair, into, keys);
      }
    }
    pairs.resize(kept);
  }

  void File(const Pair& pair, std::vector<Pair>& into, std::vector<PairKey>& keys) {
    auto at = std::lower_bound(into.begin(), into.end(), pair, pairOrder);
    std::size_t index = std::size_t(at - into.begin());
    into.insert(at, pair);
    // A pair filed before the one being delivered was passed while no one watched it.
    if (&into == walking_ && index <= cursor_) ++cursor_;
    PairKey key{pair.a, pair.b};
    keys.insert(std::lower_bound(keys.begin(), keys.end(), key), key);
  }

  // After a handler ran: pairs that it gave a receiver get their test now.
  void Recheck() {
    WatchMarks now;
    if (now == marks_) return;
    marks_ = now;
    ++s_.look;
    TestNewlyWatched(s_.untestedBefore, step_ - 1, s_.before, s_.beforeKeys);
    TestNewlyWatched(s_.untested, step_, s_.current, s_.currentKeys);
  }

  // Each side's object, then its body's object; a collider that left the world since (an
  // earlier handler disabled it) gets nothing more this step.
  template <class A>
  void Send(const Pair& p, const char* call, A&& action) {
    for (int side = 0; side < 2; ++side) {
      Collider& self = side == 0 ? *p.a : *p.b;
      Collider& other = side == 0 ? *p.b : *p.a;
      if (!present(&self) || !present(&other)) break;
      Rigidbody* body = self.attachedRigidbody();
      deliverTo(engine_, self.gameObject(), call, [&](ContactReceiver& r) { action(r, other); });
      if (body && &body->gameObject() != &self.gameObject() && present(&self) && present(&other)) {
        deliverTo(engine_, body->gameObject(), call, [&](ContactReceiver& r) { action(r, other); });
      }
    }
    Recheck();
  }

  // Calls visit(pair) for each pair of the list in order, pairs filed meanwhile included.
  template <class F>
  void Walk(std::vector<Pair>& pairs, F&& visit) {
    walking_ = &pairs;
    for (cursor_ = 0; cursor_ < pairs.size(); ++cursor_) {
      Pair p = pairs[cursor_];
      visit(p);
    }
    walking_ = nullptr;
  }

  void Deliver() {
    Walk(s_.before, [&](const Pair& p) {
      if (!p.trigger || hasPair(s_.currentKeys, {p.a, p.b}) || !present(p.a) || !present(p.b)) return;
      ++counts_.exits;
      Send(p, "OnTriggerExit", [](ContactReceiver& r, Collider& other) { r.OnTriggerExit(other); });
    });
    Walk(s_.current, [&](const Pair& p) {
      if (hasPair(s_.beforeKeys, {p.a, p.b})) return;
      if (p.trigger) {
        ++counts_.enters;
        Send(p, "OnTriggerEnter", [](ContactReceiver& r, Collider& other) { r.OnTriggerEnter(other); });
      } else {
        ++counts_.collisions;
        Vector3 point = overlapCentre(p.a->bounds(), p.b->bounds());
        Send(p, "OnCollisionEnter", [&](ContactReceiver& r, Collider& other) { r.OnCollisionEnter({&other, point}); });
      }
    });
    Walk(s_.current, [&](const Pair& p) {
      if (!p.trigger || !hasPair(s_.beforeKeys, {p.a, p.b})) return;
      ++counts_.stays;
      Send(p, "OnTriggerStay", [](ContactReceiver& r, Collider& other) { r.OnTriggerStay(other); });
    });
  }

  World::State& s_;
  Engine& engine_;
  const LayerTable& layers_;
  EventCounts& counts_;
  std::uint64_t step_;
  WatchMarks marks_;
  std::vector<Pair>* walking_ = nullptr;
  std::size_t cursor_ = 0;
};
}  // namespace

void World::Step() {
  float dt = engine_.time().fixedDeltaTime();
  State& s = *state_;
  s.stepBodies.assign(s.bodies.begin(), s.bodies.end());
  for (Rigidbody* body : s.stepBodies) {
    if (!body->destroying()) body->Integrate(dt, gravity_);
  }
  PushApart(s.stepBodies);
  s.Sync();
  // Bullet's own upkeep of its tree, as every step: with its search deferred (the grid
  // gives the pairs), the flag is down for the call, so it looks for no pairs either.
  const bool deferred = s.broadphase.m_deferedcollide;
  s.broadphase.m_deferedcollide = false;
  s.broadphase.calculateOverlappingPairs(&s.dispatcher);
  s.broadphase.m_deferedcollide = deferred;
  StepContacts(s, engine_, layers_, counts_).Run();
}

void World::setTestEveryPair(bool every) { state_->testEveryPair = every; }

}  // namespace plat::phys

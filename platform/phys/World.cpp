/*
 * Mirrors the registered colliders into a Bullet collision world and finds those near a segment or
 * box. Joining only lists a collider; Sync later finds the ones whose pose or shape is newer than
 * their last placement, and Place gives them a Bullet shape and broadphase box. The candidate
 * searches do not sync, so their callers must do it first, and they share one result list that the
 * next search overwrites. When a grid is present it is told of placements and removals, and it can
 * take over pair finding from Bullet.
 */
#include "platform/phys/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/GridIndex.h"
#include "platform/phys/Rigidbody.h"
#include "platform/phys/WorldState.h"

namespace plat::phys {
namespace {
// Compares everything but the pose, so a collider that only moved or turned keeps its Bullet
// shape.
bool sameGeometry(const WorldShape& a, const WorldShape& b) {
  return a.kind == b.kind && a.halfExtents.Equals(b.halfExtents) && a.radius == b.radius &&
         a.halfSegment == b.halfSegment && a.axis == b.axis;
}

// Serves both ray and box searches of the broadphase. Constructing one empties the list it is
// given.
struct Collect : btBroadphaseRayCallback {
  Collect(std::uint32_t mask_, std::vector<WorldEntry*>& found_) : mask(mask_), found(found_) { found.clear(); }
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* entry = static_cast<WorldEntry*>(object->getUserPointer());
    if (entry && entry->placed && !entry->collider->destroying() &&
        InMask(entry->collider->gameObject().layer(), mask)) {
      found.push_back(entry);
    }
    return true;
  }
  std::uint32_t mask;
  std::vector<WorldEntry*>& found;
};

// Adds a pair of the proxy with each other leaf the walk reaches.
struct AddPairs : btDbvt::ICollide {
  AddPairs(btOverlappingPairCache& cache_, btBroadphaseProxy* self_) : cache(cache_), self(self_) {}
  // A proxy's own leaf lies inside the volume searched, so it has to be skipped here.
  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
    if (other != self) cache.addOverlappingPair(self, other);
  }
  btOverlappingPairCache& cache;
  btBroadphaseProxy* self;
};

// One reported point is enough; its distance is not looked at.
struct AnyContact : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    hit = true;
    return 0;
  }
  bool hit = false;
};
}  // namespace

btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const WorldShape& shape) {
  std::unique_ptr<btCollisionShape> made;
  switch (shape.kind) {
    case WorldShape::Kind::Box:
      // The default margin would swallow a 0.01 box.
      made = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
      made->setMargin(0);
      break;
    case WorldShape::Kind::Sphere:
      made = std::make_unique<btSphereShape>(shape.radius);
      break;
    case WorldShape::Kind::Capsule: {
      // Bullet's capsule height runs between the cap centres, without the caps: halfSegment 0.5
      // with radius 0.25 gives height 1 and a total length of 1.5.
      btScalar height = 2 * shape.halfSegment;
      if (shape.axis == 0) {
        made = std::make_unique<btCapsuleShapeX>(shape.radius, height);
      } else if (shape.axis == 2) {
        made = std::make_unique<btCapsuleShapeZ>(shape.radius, height);
      } else {
        made = std::make_unique<btCapsuleShape>(shape.radius, height);
      }
      break;
    }
  }
  return made;
}

LooseObject::LooseObject(const WorldShape& shape_) : shape(shape_), bulletShape(MakeBulletShape(shape_)) {
  // Bullet keeps a plain pointer to the shape, so bulletShape must live as long as object uses it.
  object.setCollisionShape(bulletShape.get());
  object.setWorldTransform(ToBullet(shape.center, shape.rotation));
  if (shape.kind == WorldShape::Kind::Box) frame = MakeBoxFrame(shape);
}

World::World(Engine& engine) : engine_(engine), state_(std::make_unique<State>()) {}

World::~World() {
  if (state_->grid) state_->grid->Detach();
  for (auto& entry : state_->entries) {
    state_->Unplace(*entry);
    entry->collider->slot_.joined = false;
  }
}

World& World::current() { return Engine::current().physicsWorld(); }

// Nothing enters Bullet yet: the dirty flags make the next Sync go through the whole list and
// place the collider.
void World::Join(Collider& collider) {
  if (collider.slot_.joined) return;
  auto entry = std::make_unique<WorldEntry>();
  entry->collider = &collider;
  // The entry is on the heap, so this address stays good when the vector grows or reorders.
  entry->object.setUserPointer(entry.get());
  collider.slot_.joined = true;
  collider.slot_.registration = ++state_->nextRegistration;
  collider.slot_.index = int(state_->entries.size());
  collider.slot_.shapeDirty = true;
  state_->shapesDirty = true;
  state_->entries.push_back(std::move(entry));
}

void World::Leave(Collider& collider) {
  if (!collider.slot_.joined) return;
  auto& entries = state_->entries;
  int index = collider.slot_.index;
  // Bullet, the chain lists and the grid hold pointers to the entry, so all must drop it before it
  // is freed below. The grid comes after Unplace, which still reports the entry to it.
  state_->Unplace(*entries[index]);
  state_->UnfileChain(*entries[index]);
  if (state_->grid) state_->grid->Forget(*entries[index]);
  // The last entry fills the hole: when A leaves A, B, C, C moves to index 0 and its slot is
  // updated. List order is therefore not registration order.
  if (index != int(entries.size()) - 1) {
    entries[index] = std::move(entries.back());
    entries[index]->collider->slot_.index = index;
  }
  entries.pop_back();
  collider.slot_.joined = false;
  collider.slot_.index = -1;
  // Its pairs end without an Exit.
  auto involved = [&](const State::Pair& p) { return p.a == &collider || p.b == &collider; };
  std::erase_if(state_->previous, involved);
  std::erase_if(state_->untested, [&](const State::UntestedPair& u) { return involved(u.pair); });
  std::erase_if(state_->untestedBefore, [&](const State::UntestedPair& u) { return involved(u.pair); });
}

void World::Join(Rigidbody& body) {
  if (std::find(state_->bodies.begin(), state_->bodies.end(), &body) == state_->bodies.end()) {
    state_->bodies.push_back(&body);
  }
}

void World::Leave(Rigidbody& body) { std::erase(state_->bodies, &body); }

void World::NoteShapeChange() { state_->shapesDirty = true; }

// Files the entry under its own object and each ancestor, so that Sync can go from a written
// transform straight to the colliders below it. A collider on C, under B, under A, has the chain
// C, B, A and is listed under all three.
void World::State::FileChain(WorldEntry& entry) {
  // Most placements find the chain as it was.
  std::size_t same = 0;
  const GameObject* up = &entry.collider->gameObject();
  while (up && same < entry.chain.size() && entry.chain[same] == up) {
    ++same;
    up = up->parent();
  }
  // Both must run out together; a chain that merely begins the same, as after a move to or from
  // the root, is filed anew.
  if (!up && same == entry.chain.size()) return;
  chainScratch.clear();
  for (const GameObject* object = &entry.collider->gameObject(); object; object = object->parent()) {
    chainScratch.push_back(object);
  }
  if (chainScratch == entry.chain) return;
  UnfileChain(entry);
  entry.chain = chainScratch;
  for (const GameObject* object : entry.chain) below[object].push_back(&entry);
}

// Works from the chain as it was filed, not from the present parents, which may have changed
// since.
void World::State::UnfileChain(WorldEntry& entry) {
  for (const GameObject* object : entry.chain) {
    auto filed = below.find(object);
    if (filed == below.end()) continue;
    std::vector<WorldEntry*>& list = filed->second;
    auto found = std::find(list.begin(), list.end(), &entry);
    if (found != list.end()) {
      *found = list.back();
      list.pop_back();
    }
    if (list.empty()) below.erase(filed);
  }
  entry.chain.clear();
}

void World::State::Place(WorldEntry& entry) {
  Collider& collider = *entry.collider;
  FileChain(entry);
  const Collider::Placement& placement = collider.placement();
  const WorldShape& shape = placement.shape;
  // Marked as synced before the finite test, so a collider with a bad pose is not tried again
  // until something about it changes.
  collider.slot_.shapeDirty = false;
  collider.slot_.syncedStamp = placement.stamp;
  if (!shape.finite()) {
    if (!collider.slot_.warnedNonFinite) {
      log::warning(fmt::format("collider on \"{}\" has a pose or size that is not finite; it stays out of the world",
                               collider.gameObject().name()));
      collider.slot_.warnedNonFinite = true;
    }
    Unplace(entry);
    if (grid) grid->Note(entry);
    return;
  }
  collider.slot_.warnedNonFinite = false;
  // The object leaves the world before its old shape is freed, since Bullet still points to that
  // shape. It is added again below with the new one.
  if (!entry.bulletShape || !sameGeometry(shape, entry.shape)) {
    Unplace(entry);
    entry.bulletShape = MakeBulletShape(shape);
    entry.object.setCollisionShape(entry.bulletShape.get());
  }
  entry.shape = shape;
  // Whatever was worked out from the former pose no longer holds.
  entry.frameKnown = false;
  entry.toShapeKnown = false;
  entry.bounds = placement.bounds;
  entry.poseKnown = false;
  if (!entry.placed) {
    // Bullet takes the object's first broadphase box from its transform.
    world.addCollisionObject(&entry.posedObject());
    entry.placed = true;
  }
  // Runs for new and moved entries alike, so the broadphase works with the collider's own bounds
  // instead of the box Bullet derives.
  broadphase.setAabb(entry.object.getBroadphaseHandle(), ToBullet(entry.bounds.min()), ToBullet(entry.bounds.max()),
                     &dispatcher);
  if (grid) grid->Note(entry);
}

void World::State::Unplace(WorldEntry& entry) {
  if (!entry.placed) return;
  world.removeCollisionObject(&entry.object);
  entry.placed = false;
  if (grid) grid->Note(entry);
}

void World::State::Sync() {
  std::uint64_t newest = Transform::lastWriteStamp();
  // The stamp is read before any work, so a transform written during this call makes the next Sync
  // look again.
  if (newest == syncedStamp && !shapesDirty) return;
  // The storage of the last look's list, kept (a nested look would find it empty).
  Transform::Writes writes = std::move(keptWrites);
  Transform::TakeWrites(writes);
  auto stale = [](const Collider& collider) {
    return collider.slot_.shapeDirty || collider.poseStamp() > collider.slot_.syncedStamp;
  };
  // A dirty shape need not have a transform write, and an overflowed list is incomplete; either
  // way every entry is checked.
  if (shapesDirty || writes.overflowed) {
    for (auto& entry : entries) {
      if (stale(*entry->collider)) Place(*entry);
    }
  } else {
    // Only colliders at or below a written transform can have moved: those filed under it,
    // as a walk of its subtree would find them (none below an object being destroyed).
    for (const GameObject* object : writes.objects) {
      if (!object || object->destroyed()) continue;
      auto filed = below.find(object);
      if (filed == below.end()) continue;
      // Place may refile an entry and so change the very list being walked, hence the copy.
      resyncScratch.assign(filed->second.begin(), filed->second.end());
      for (WorldEntry* entry : resyncScratch) {
        Collider& collider = *entry->collider;
        // An entry below two written objects is placed once: after the first time it is no longer
        // stale.
        if (collider.destroying() || !stale(collider)) continue;
        bool dropped = false;
        // Looks from the collider's object up to and including the written one; anything being
        // destroyed on that path keeps the collider from being placed.
        for (const GameObject* up = &collider.gameObject(); up; up = up->parent()) {
          if (up->destroying()) dropped = true;
          if (up == object) break;
        }
        if (!dropped) Place(*entry);
      }
    }
  }
  syncedStamp = newest;
  shapesDirty = false;
  writes.objects.clear();
  keptWrites = std::move(writes);
}

const std::vector<WorldEntry*>& World::State::AlongSegment(const Vector3& from, const Vector3& to,
                                                          const Vector3& sweptHalf, std::uint32_t mask) {
  Collect collect(mask, candidates);
  btVector3 start = ToBullet(from);
  btVector3 end = ToBullet(to);
  btVector3 delta = end - start;
  // A segment of no length gets an arbitrary direction, as normalizing it would divide by zero;
  // its search length below is then 0.
  btVector3 direction = delta.length2() > 0 ? delta.normalized() : btVector3(0, 0, 1);
  for (int i = 0; i < 3; ++i) {
    collect.m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
  }
  collect.m_signs[0] = collect.m_rayDirectionInverse[0] < 0;
  collect.m_signs[1] = collect.m_rayDirectionInverse[1] < 0;
  collect.m_signs[2] = collect.m_rayDirectionInverse[2] < 0;
  // The segment's length: a delta of (3, 0, 4) has direction (0.6, 0, 0.8), and the dot product is
  // 5.
  collect.m_lambda_max = direction.dot(delta);
  broadphase.rayTest(start, end, collect, -ToBullet(sweptHalf), ToBullet(sweptHalf));
  return candidates;
}

const std::vector<WorldEntry*>& World::State::InBox(const Bounds& box, std::uint32_t mask) {
  Collect collect(mask, candidates);
  broadphase.aabbTest(ToBullet(box.min()), ToBullet(box.max()), collect);
  // Bullet's tree may hold boxes larger than the true bounds, so near misses are dropped here.
  // AlongSegment has no such filter, and its result can include them.
  std::erase_if(candidates, [&](const WorldEntry* entry) { return !entry->bounds.Intersects(box); });
  return candidates;
}

bool World::State::Touching(const WorldShape& a, const BoxFrame& frameA, btCollisionObject& objectA,
                            const WorldShape& b, const BoxFrame& frameB, btCollisionObject& objectB) {
  // Spheres and clear box pairs are settled without Bullet. The frames matter only when both
  // shapes are boxes.
  if (a.kind == WorldShape::Kind::Sphere) return SphereOverlapsShape(b, a.center, a.radius);
  if (b.kind == WorldShape::Kind::Sphere) return SphereOverlapsShape(a, b.center, b.radius);
  if (a.kind == WorldShape::Kind::Box && b.kind == WorldShape::Kind::Box) {
    // The exact test reports boxes closer than its contact threshold (at most 0.02 of the
    // smaller box's diagonal reach) as touching; clear cases on either side of that skip it.
    double size = double(a.halfExtents.magnitude()) + double(b.halfExtents.magnitude());
    // With half-extent magnitudes of 1 each, size is 2: a gap over 0.081 is Apart, an overlap over
    // 0.0201 on every axis is Overlapping, and the rest goes to Bullet.
    switch (ClassifyBoxFrames(frameA, frameB, 0.04 * size + 1e-3, 0.01 * size + 1e-4)) {
      case BoxPair::Apart: return false;
      case BoxPair::Overlapping: return true;
      case BoxPair::Unsure: break;
    }
  }
  AnyContact contact;
  // Bullet reads the transforms stored in the two objects, so they must be up to date on entry.
  world.contactPairTest(&objectA, &objectB, contact);
  return contact.hit;
}

bool World::State::GridPairs() const { return grid && grid->contactPairs(); }

// Bullet stops searching only when the grid finds the pairs and is not being checked against
// Bullet's.
bool World::State::BulletSearches() const { return !GridPairs() || grid->checksContactPairs(); }

void World::State::FollowGrid() {
  const bool search = BulletSearches();
  // The flag is the reverse of search, so this returns when the mode already fits.
  if (search == !broadphase.m_deferedcollide) return;
  // Deferred, Bullet's box updates look for no pairs; the step's call then runs with the
  // flag down, so it only keeps the tree (World::Step).
  broadphase.m_deferedcollide = !search;
  if (search) RestoreBulletPairs();
}

// Bullet looks for pairs as boxes change, so those that arose while its search was off, between
// colliders now at rest, would stay unknown. Each placed proxy is therefore run against both of
// the broadphase's trees.
void World::State::RestoreBulletPairs() {
  btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
  for (auto& entry : entries) {
    if (!entry->placed) continue;
    auto* proxy = static_cast<btDbvtProxy*>(entry->object.getBroadphaseHandle());
    AddPairs add(cache, proxy);
    for (btDbvt& tree : broadphase.m_sets) tree.collideTV(tree.m_root, proxy->leaf->volume, add);
  }
}

void World::ResetRegistration() {
  std::uint32_t number = 0;
  for (Collider* collider : engine_.FindObjectsOfType<Collider>(true)) {
    if (collider->slot_.joined) collider->slot_.registration = ++number;
  }
  // Later joins carry on from here: with three joined colliders numbered 1 to 3, the next gets 4.
  state_->nextRegistration = number;
}

std::size_t World::colliderCount() {
  state_->Sync();
  std::size_t count = 0;
  for (auto& entry : state_->entries) count += entry->placed && !entry->collider->destroying() ? 1 : 0;
  return count;
}

// Measures to the farthest corner of the box around the whole broadphase, plus 1 to spare. For a
// box from -1 to 3 on each axis and an origin at zero, that is sqrt(27) + 1, about 6.2.
float World::reachFrom(const Vector3& origin) {
  state_->Sync();
  if (state_->entries.empty()) return 0.0f;
  btVector3 low, high;
  state_->broadphase.getBroadphaseAabb(low, high);
  Vector3 lo = FromBullet(low), hi = FromBullet(high);
  double far2 = 0.0;
  for (int i = 0; i < 3; ++i) {
    // Done in double, as squaring large coordinates could overflow a float.
    double d = std::max(std::fabs(double(origin[i]) - lo[i]), std::fabs(double(origin[i]) - hi[i]));
    far2 += d * d;
  }
  return float(std::sqrt(far2)) + 1.0f;
}

}  // namespace plat::phys

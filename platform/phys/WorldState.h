#pragma once
// Inside of World (not for game code): Bullet's collision world used as broadphase and
// for the convex pair tests and box sweeps; everything else is the layer's own.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/phys/BoxFrame.h"
#include "platform/phys/Shape.h"
#include "platform/phys/World.h"

namespace plat::phys {

class GridIndex;

// A Bullet shape for a world shape with zero margins.
std::unique_ptr<btCollisionShape> MakeBulletShape(const WorldShape& shape);
btTransform ToBullet(const Vector3& position, const Quaternion& rotation);
inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }

struct WorldEntry {
  Collider* collider = nullptr;
  WorldShape shape;
  // Of a box shape, for the pair test: made at the first test after each placement.
  const BoxFrame& boxFrame() {
    if (!frameKnown) {
      frame = MakeBoxFrame(shape);
      frameKnown = true;
    }
    return frame;
  }
  BoxFrame frame{};
  bool frameKnown = false;
  // The turn into the shape's frame, for the sphere tests: made at the first after each
  // placement.
  const Basis& toShape() {
    if (!toShapeKnown) {
      toShapeBasis = ToShapeFrame(shape);
      toShapeKnown = true;
    }
    return toShapeBasis;
  }
  Basis toShapeBasis{};
  bool toShapeKnown = false;
  // The Bullet object, its transform set to the shape's pose at the first use after each
  // placement (the broadphase reads the bounds given to it, not the transform).
  btCollisionObject& posedObject() {
    if (!poseKnown) {
      object.setWorldTransform(ToBullet(shape.center, shape.rotation));
      poseKnown = true;
    }
    return object;
  }
  bool poseKnown = false;
  Bounds bounds;
  std::unique_ptr<btCollisionShape> bulletShape;
  btCollisionObject object;
  bool placed = false;
  // The grid index's record of this entry (-1: none), and whether the entry waits in the
  // index's list of entries placed or taken out since its last look.
  int gridSlot = -1;
  bool gridQueued = false;
  // The collider's object and its ancestors as of the last placement, nearest first.
  std::vector<const GameObject*> chain;
  // Whether a contact receiver sits on the collider's object or on its body's object, as
  // last looked up: valid for that body while neither object's components stamp is newer.
  struct Watch {
    const Rigidbody* body = nullptr;
    std::uint64_t stamp = 0;
    bool watched = false;
    bool known = false;
  } watch;
  // The shape as each of the last two steps classified it (by step parity), kept when one
  // of its pairs was left untested that step; stepShapeOf holds those steps' numbers.
  WorldShape stepShape[2];
  std::uint64_t stepShapeOf[2] = {0, 0};
  // Its body and whether a receiver watches it, as of the world's look numbered lookOf.
  Rigidbody* lookBody = nullptr;
  bool lookWatched = false;
  std::uint64_t lookOf = 0;
};

// A Bullet object for a shape that is never added to the world.
struct LooseObject {
  explicit LooseObject(const WorldShape& shape_);
  WorldShape shape;
  BoxFrame frame{};
  std::unique_ptr<btCollisionShape> bulletShape;
  btCollisionObject object;
};

// A box cast's query shape and its start and end, shared by its candidates' tests.
struct BoxSweep {
  BoxSweep(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, const Quaternion& orientation,
           float maxDistance);
  WorldShape box;
  LooseObject query;
  btTransform from, to;
  Vector3 direction;
  float maxDistance;
};

struct World::State {
  State() : dispatcher(&config), world(&dispatcher, &broadphase, &config) {}

  // Brings the broadphase up to date with every transform and shape written since the last
  // look; costs nothing when nothing was written.
  void Sync();
  void Place(WorldEntry& entry);
  // Files the entry under each object of its chain (`below`), or takes it out of them.
  void FileChain(WorldEntry& entry);
  void UnfileChain(WorldEntry& entry);
  void Unplace(WorldEntry& entry);
  // Candidates whose broadphase box meets the segment swept by a box of those half sizes.
  // Both fill and return `candidates`: valid until the next call, and nothing a query
  // runs calls back into the world.
  const std::vector<WorldEntry*>& AlongSegment(const Vector3& from, const Vector3& to, const Vector3& sweptHalf,
                                               std::uint32_t mask);
  const std::vector<WorldEntry*>& InBox(const Bounds& box, std::uint32_t mask);
  // Whether two convex shapes (temporary or placed) touch or overlap; boxes come with
  // their frames.
  bool Touching(const WorldShape& a, const BoxFrame& frameA, btCollisionObject& objectA, const WorldShape& b,
                const BoxFrame& frameB, btCollisionObject& objectB);
  // The box cast's test of one candidate: a start overlap at distance 0, else the sweep's
  // first touch, added to hits.
  void SweepBoxAgainst(BoxSweep& sweep, WorldEntry& entry, std::vector<RaycastHit>& hits);
  bool Touching(WorldEntry& a, WorldEntry& b) {
    return Touching(a.shape, a.boxFrame(), a.posedObject(), b.shape, b.boxFrame(), b.posedObject());
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btCollisionWorld world;
  std::vector<std::unique_ptr<WorldEntry>> entries;
  std::vector<Rigidbody*> bodies;
  std::vector<WorldEntry*> candidates;
  // Each object with the entries whose chain holds it: the colliders a write to the
  // object can move. A pose write or a new parent writes the object on the chain that it
  // changes, so a collider is filed anew before a write to an object new to its chain.
  std::unordered_map<const GameObject*, std::vector<WorldEntry*>> below;
  std::vector<const GameObject*> chainScratch;
  std::vector<WorldEntry*> resyncScratch;
  Transform::Writes keptWrites;
  std::uint32_t nextRegistration = 0;
  std::uint64_t syncedStamp = 0;
  bool shapesDirty = false;

  // Contact pairs of the last step, lower registration first. The keys are the two
  // registration numbers as of the step's sort, which sets the order of its events.
  struct Pair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::uint32_t keyA = 0;
    std::uint32_t keyB = 0;
  };
  std::vector<Pair> previous;
  // Pairs that met every condition of a contact but the exact test, which was left out
  // because no receiver watched either side (WorldEvents.cpp): this step's, and the last
  // step's. `first` and `second` in the order the step would have tested them.
  struct UntestedPair {
    Pair pair;
    WorldEntry* first = nullptr;
    WorldEntry* second = nullptr;
  };
  std::vector<UntestedPair> untested;
  std::vector<UntestedPair> untestedBefore;
  std::uint64_t stepNumber = 0;
  // Numbers the step's looks at bodies and receivers: one as a step starts, one after each
  // handler that may have changed them.
  std::uint64_t look = 0;
  bool testEveryPair = false;
  // Reused by each step.
  std::vector<Rigidbody*> stepBodies;
  std::vector<Pair> current;
  std::vector<Pair> before;
  std::vector<std::pair<Collider*, Collider*>> currentKeys;
  std::vector<std::pair<Collider*, Collider*>> beforeKeys;
  // The grid index that follows this world's placements, if one is attached.
  GridIndex* grid = nullptr;
  // Whether the contact pass takes its pairs from the grid, and whether Bullet then still
  // looks for pairs (only to check the grid's).
  bool GridPairs() const;
  bool BulletSearches() const;
  // Sets Bullet's pair search as the grid asks: off while the grid gives the pairs; turned
  // on again, Bullet's pair list is first made whole (every pair whose broadphase boxes
  // meet), as its search would have kept it.
  void FollowGrid();
  void RestoreBulletPairs();
  std::vector<std::pair<WorldEntry*, WorldEntry*>> gridPairs;
  std::vector<std::pair<WorldEntry*, WorldEntry*>> checkGrid;
  std::vector<std::pair<WorldEntry*, WorldEntry*>> checkBullet;
};


}  // namespace plat::phys

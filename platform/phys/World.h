#pragma once
// The engine's one physics world: its colliders and bodies, the fixed-step integration and
// contact events, and the query engine behind Physics. Rules: platform/README.md, "Physics".
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"
#include "platform/phys/Layers.h"

namespace plat {
class Engine;
}

namespace plat::phys {

class Collider;
class Rigidbody;

struct EventCounts {
  std::uint64_t enters = 0;
  std::uint64_t stays = 0;
  std::uint64_t exits = 0;
  std::uint64_t collisions = 0;
};

class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current engine's world; throws std::logic_error when no engine runs.
  static World& current();

  LayerTable& layers() { return layers_; }
  const Vector3& gravity() const { return gravity_; }
  void setGravity(const Vector3& gravity) { gravity_ = gravity; }

  // The fixed-step point: integrate the bodies, then deliver the step's events.
  void Step();
  // Renumbers the present colliders in scene-tree order from 1.
  void ResetRegistration();
  // Colliders in the world with a finite pose.
  std::size_t colliderCount();
  // Events due to pairs that a contact receiver watched (on either collider's object or
  // its body's object): a pair no receiver watches is not tested, unless every pair is.
  const EventCounts& eventCounts() const { return counts_; }
  // Whether each step tests every pair, watched or not (off by default). The events are
  // the same either way; only the counts and the time differ.
  void setTestEveryPair(bool every);

  // Queries on validated input (Physics checks it): unit direction, finite positive
  // distances clipped to the world's extent. Results are in the pinned order.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     std::uint32_t mask);
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask,
               RaycastHit& hit);
  // Start overlaps come first at distance 0 unless left out (single casts skip them).
  std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance, std::uint32_t mask, bool startOverlaps = true);
  std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                     const Quaternion& orientation, float maxDistance, std::uint32_t mask);
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t mask);
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                    const Quaternion& orientation, std::uint32_t mask);
  // A distance that reaches past every collider from that point (for "no limit").
  float reachFrom(const Vector3& origin);

  // Colliders and bodies join and leave as they are enabled and disabled.
  void Join(Collider& collider);
  void Leave(Collider& collider);
  void Join(Rigidbody& body);
  void Leave(Rigidbody& body);
  void NoteShapeChange();

  struct State;

 private:
  friend class GridIndex;
  Engine& engine_;
  LayerTable layers_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  EventCounts counts_;
  std::unique_ptr<State> state_;
};

}  // namespace plat::phys

#pragma once
// A fleet group: turns one formation of an attack fleet into ships laid out in a compact
// cluster at the group's position, keeps them waiting in a queue and makes them jump into
// the battle, one at a time or all together, towards the colonize ship's point.
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class AtkFleet;
class Formation;
class ShipBehaviour;
enum class BattleCamp : std::int32_t;

class GroupBehaviour : public plat::Behaviour {
 public:
  // Moved backwards along the group's facing after it is placed for a jump.
  static constexpr float kJumpBack = 4.0f;

  // The formation shown, or none.
  std::shared_ptr<Formation> m_formation;
  bool inBattle = false;
  // The fleet's formation slot the group shows.
  std::int32_t fleetIndex = 0;
  // Ships made and not yet jumped, first made first.
  std::deque<plat::Ref<ShipBehaviour>> ships;
  // What the ships turn to when they jump.
  plat::Ref<plat::GameObject> jumpTarget;

  // Makes the ships of the fleet's formation at fleetIndex, laid out by the ship-point row
  // of their count, visible when showNow; the fleet's formation array is rebuilt from its
  // track map first when it lacks the slot.
  void initFleet(AtkFleet* fleet, BattleCamp camp, bool showNow);
  // Stands at the jump point facing the colonize ship's point, kJumpBack behind it.
  void InitGroup(const plat::Vector3& jumpPoint, const plat::GameObject& colonizeshipPoint);
  // The first queued ship jumps over the configured jump distance; none when the queue is empty.
  ShipBehaviour* JumpOneShip(plat::GameObject& target);
  // Every queued ship jumps, the ones placed further forward shorter, so they land in rows.
  void JumpFleet(plat::GameObject& target);
  // Destroys the queued ships; the group is empty again.
  void clear();

  // Frees the ship's body, colours it by the side rule (blue when the mode is EVP xor it
  // attacks), activates and unparents it, turns it to the jump target, plays its jump
  // sound and starts its jump over the distance.
  void shipJump(ShipBehaviour& ship, const plat::Vector3& jumpTarget, float distance);
  // The same towards jumpTarget (where the ship stands when there is none).
  void shipJump(ShipBehaviour& ship, float distance);

  // The jump distance of a ship at local z in a whole-fleet jump: D - 2w ahead of the
  // middle row, D behind it, D - w within 0.01 of it.
  static float RowJumpDistance(float localZ, float jumpDistance, float shipSize);
};

#pragma once
// The player's battle commands: sending the selected fleet in by tapping the scene (or for
// the auto-combat), focus fire on a defending unit, the tactical weapon and the blueprint
// skill. Each command becomes a recorded action that the battle tick carries out at the
// next frame, live and in replays alike; what carrying it out does is here too.
//
// The component sits beside the battle driver: it takes the scene's taps and listens for
// the auto-combat's throw-in while it lives. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Messenger.h"
#include "platform/core/Behaviour.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Contacts.h"

class AtkFleet;
class BattleSupporter;
class FightBehavior;
class Weapon;

class BattleCommands : public plat::Behaviour {
 public:
  // How far ahead of the aim's origin a tactical weapon without a unit in its cast flies.
  static constexpr float kFallbackDistance = 500.0f;

  // Points the record's fleet-jump and tactical-weapon actions, the spawning's fleet-group
  // calls and the boot's auto-combat at their implementations.
  static void Install();

  // A tap in the battle scene: sends the selected fleet in from the jump view, or warns
  // "Choose_Fleet" when none is selected shortly after a tactical weapon's aim.
  // sinceLastTap: seconds since the tap before it.
  static void OnTap(float sinceLastTap);
  // Records and queues the fleet jump and tells the server (3006/14).
  static void SendFleet(const plat::Vector3& jumpPoint, std::int32_t fleetIndex);
  // The auto-combat's throw-in: the selected fleet at the camera's position.
  static void Automatic_ThrowInShips();
  // The fleet jump carried out: the group placed, its ships built when it has none, then
  // one ship (master mode) or all of them jump in and join the attackers and the tick list.
  static void InitAttack(std::int32_t fleetIndex, const plat::Vector3& jumpPoint, bool isMaster);
  // Focus fire carried out: the first living defending ship of that formation uid, or guard
  // satellite of that uid, in the side's order.
  static void pointFireTarget(std::int32_t enemyShipUid);
  // Every attacking ship that may select the target and has it within alert range locks
  // onto it; repair ships keep their own targets.
  static void PointFire(FightBehavior& target, std::int32_t uid);
  // The tactical weapon fired along the recorded aim; without a unit in the cast it flies
  // to a hidden target kFallbackDistance ahead of the aim's origin.
  static void SendBattleUseAmo(std::shared_ptr<Weapon> weapon, const plat::Ray& ray, const plat::Vector3& up);
  // The battle screen fires the tactical weapon of that row along its aim: the shot is
  // recorded and carried out at the next frame (nothing in a replay).
  static void UseTacticalWeapon(std::int16_t weaponSid, const plat::Ray& aim, const plat::Vector3& up);
  // The first unit of the side (defenders when defend is set) in a sphere cast of the
  // radius along the ray, colonize stations passed over; hit gets its hit.
  static plat::GameObject* GetPredictTargets(bool defend, float range, const plat::Ray& ray, plat::phys::RaycastHit& hit);
  // Reinforcements (not recorded): per jump point a group below the driver shows the
  // fleet's formation of that index, turned round; its ships join the attackers and jump in
  // towards the colonize ship's point from kJumpBack behind where they stood.
  static void HandleBattleSupport(AtkFleet* fleet, const std::vector<plat::Vector3>& jumpPoints);
  // E_BattleSupport: the supporter's fleet brought in at its jump points.
  static void HandleBattleSupportEvent(const std::shared_ptr<BattleSupporter>& supporter);
  // The one way to release a blueprint skill, for the player and the automatic triggers
  // alike: the release is recorded and carried out at the next frame (nothing in a replay).
  static void ReleaseBlueMap(std::int32_t bindBldType);

  BattleCommands() = default;
  // A copy listens on its own once it wakes.
  BattleCommands(const BattleCommands& other) : Behaviour(other) {}

  void Awake() override;
  void OnDestroy() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

 private:
  std::vector<Messenger::Subscription> listeners_;
};

#pragma once
// A refinery's small craft in the scene. Outside battle it flies ore trips: to the
// nearest asteroid, 30 laser hits, home, again; in hulk mode it mines the hulks near
// the colonize ship instead and hands each one mined to zero to the colonize service.
// In battle (and while it is being readied) it repairs the most damaged friendly ship
// within reach of its refinery. Its Aircraft flies it; this decides where to.
//
// Hits come one per hitCd seconds: on the battle clock in battle (so a battle and its
// replay, at any process uptime, repair alike), on the physics clock outside. A rent
// from the pools resets every per-flight field, and a dredger that leaves hulk mode or
// goes away lets go of its hulk and of the ship it was repairing.
#include <cstdint>
#include <limits>
#include <vector>

#include "base/refinery/Aircraft.h"
#include "base/refinery/RefineryScene.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

class DebrisBehaviour;
class FightBehavior;
class ShipBehaviour;

class DredgerBehaviour : public plat::Behaviour {
 public:
  static constexpr const char* kTemplate = "s_ship_01";
  static constexpr float BACKHOME_OFFSET = 0.5f;
  static constexpr float BACK_HOME_CHECK_RANGE = 0.2f;
  static constexpr float FIX_CHECK_RANGE = 0.5f;
  static constexpr float COLLECT_HULK_CHECK_RANGE = 0.5f;
  static constexpr float COLLECT_ORC_CHECK_RANGE = 1.5f;

  plat::Ref<Aircraft> airway;
  plat::Ref<plat::GameObject> startPoint;
  plat::Ref<plat::GameObject> effect;
  std::vector<plat::Ref<plat::TrailRenderer>> engines;
  // Set with the template; else its children "laser", "hitEffect" and "targetLinker".
  plat::Ref<plat::LineRenderer> laser;
  plat::Ref<plat::ParticleSystem> hitEffect;
  plat::Ref<plat::LineRenderer> targetLinker;

  bool CollectHulkMode = false;
  std::int32_t fixCountPerSec = 0;
  float fixRange = 0.6f;
  float speed = 0.3f;
  float hitCd = 1.0f;
  std::int32_t collectMax = 30;
  std::int32_t collect = 0;
  // None yet: the first hit comes at once.
  float lastHitTime = -std::numeric_limits<float>::infinity();
  plat::Ref<ShipBehaviour> fixTarget;
  plat::Ref<plat::GameObject> targetOre;
  plat::Ref<Asteroid> asteroid;
  plat::Ref<DebrisBehaviour> targetHulk;

  // Rents a dredger at the origin (in battle a new copy), resets it, gives it the
  // start point and sends it home; null with a warning without its template.
  static DredgerBehaviour* loadDredger(const plat::Ref<plat::GameObject>& startPoint);

  void setEngineEffect(bool on);
  plat::Routine openEngine(float delay);
  void returnBase();
  void findNextOre();
  // None leaves hulk mode and looks for ore.
  void setNextHulk(DebrisBehaviour* hulk);
  // The nearest unlocked hulk with hit points (ties to the later in the list), locked.
  DebrisBehaviour* findNearestHulk();
  // The defending ship within fixRange of home with the lowest life share (ties to the
  // first); none at full life, none without a defending colonize ship.
  ShipBehaviour* fixNearestFriendShip() const;
  float distance(const FightBehavior* unit) const;
  void fixing();
  void mining();
  void stopFireEffect();
  // Hulk mode off, its hulk unlocked.
  void leaveHulkMode();
  // Every per-flight field back to a new dredger's (a pooled copy is rented again).
  void ResetForRent();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // The running time that hit cadence reads.
  static float hitClock();
  bool hitDue() const { return hitClock() - lastHitTime > hitCd; }
  void stepOutsideBattle();
  void stepInBattle();
  // Whether the ray hit the object or something below it.
  static bool hits(const plat::phys::RaycastHit& hit, const plat::GameObject& object);
  void showBeam(const plat::Vector3& end);
  void releaseRepairTarget();
};

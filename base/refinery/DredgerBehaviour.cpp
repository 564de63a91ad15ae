/*
 * Steers one craft as a state machine that is evaluated afresh in each physics step. The scene
 * decides between battle and home behaviour; the chosen step sets the Aircraft's target, range and
 * accuracy, then mining() or fixing() casts one ray along the craft's nose. Work is done only when
 * that ray meets the target, so progress depends on the flight having turned the craft toward it.
 * Between steps the state lives in the target references, collect and lastHitTime, which
 * ResetForRent clears before a pooled copy is used again.
 */
#include "base/refinery/DredgerBehaviour.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/MonoSingleton.h"
#include "core/boot/CommonSetting.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Rigidbody.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/services/ResourcesLoader.h"

namespace {

constexpr float kEngineDelaySeconds = 3.0f;

bool inBattle() { return RefineryScene::inBattle(); }

bool onColonizeShipPanel() { return RefineryScene::shownPanel() == Corvane::UI::UiTag::ColonizeShip; }

// A unit without a record counts as full, so stepInBattle clears its mark and looks for another
// ship, and fixing() leaves it alone.
bool atFullLife(const FightBehavior& unit) {
  const Fightable* record = unit.GetFightable();
  return !record || record->CurrentLife() >= record->life;
}

// How far the unlimited repair ray can meet the ship: past its collider's bounds nothing
// nearer than the ship is left to find, so the shorter cast hits what the unlimited one
// would.
float reachOf(const ShipBehaviour& ship, const plat::Vector3& from) {
  const auto* collider = ship.m_colider.get();
  if (!collider) return plat::phys::Physics::kNoLimit;
  const plat::Bounds box = collider->bounds();
  // No point of the box lies farther off than its centre plus half its diagonal. A centre 4 away
  // with extents (1, 2, 2) gives 4 + 3 + 0.01 = 7.01; the 0.01 leaves room for rounding at the far
  // corner.
  return plat::Vector3::Distance(from, box.center) + box.extents.magnitude() + 0.01f;
}

// Switches the component, not its game object, and passes over a part the template lacks.
template <class T>
void setShown(const plat::Ref<T>& part, bool shown) {
  if (T* found = part.get()) found->setEnabled(shown);
}

}  // namespace

DredgerBehaviour* DredgerBehaviour::loadDredger(const plat::Ref<plat::GameObject>& startPoint) {
  // A battle takes a new copy, never an idle one of the home scene's pool; it goes with
  // its refinery, so nothing of one battle waits for the next.
  plat::Ref<plat::GameObject> copy =
      inBattle() ? ResourcesLoader::loadInstance(kTemplate, plat::Vector3::zero, plat::Quaternion::identity)
                 : ResourcesLoader::rentObject(kTemplate, plat::Vector3::zero, plat::Quaternion::identity);
  plat::GameObject* object = copy.get();
  DredgerBehaviour* dredger = object ? object->GetComponent<DredgerBehaviour>() : nullptr;
  if (!dredger) {
    KestrionDebug::LogWarning(std::string("no dredger template ") + kTemplate);
    return nullptr;
  }
  // ResetForRent leaves startPoint as it was, so it must be given anew on each rent, or a pooled
  // copy would fly to its former refinery. It is set before returnBase, which reads it as the
  // flight target.
  dredger->ResetForRent();
  dredger->startPoint = startPoint;
  dredger->returnBase();
  return dredger;
}

void DredgerBehaviour::ResetForRent() {
  leaveHulkMode();
  releaseRepairTarget();
  collect = 0;
  lastHitTime = -std::numeric_limits<float>::infinity();
  targetOre = nullptr;
  asteroid = nullptr;
  transform().setRotation(plat::Quaternion::identity);
  // Without this a pooled body would carry the speed and spin of its last flight into the new one.
  if (auto* body = gameObject().GetComponent<plat::phys::Rigidbody>()) {
    body->setVelocity(plat::Vector3::zero);
    body->setAngularVelocity(plat::Vector3::zero);
  }
  if (Aircraft* flight = airway.get()) {
    flight->ResetFlight();
    flight->m_alwaysFly = false;
    flight->m_accurateTarget = false;
  }
  stopFireEffect();
  setShown(targetLinker, false);
}

// Parts already assigned are kept; the child lookup only fills the gaps.
void DredgerBehaviour::Awake() {
  airway = gameObject().GetComponent<Aircraft>();
  effect = gameObject().FindChild("effect");
  if (Aircraft* flight = airway.get()) {
    if (CommonSetting* settings = CommonSetting::Ins()) flight->m_angleSpeed = settings->维修船转向速度;
  }
  auto partOf = [this](const char* name) -> plat::GameObject* { return gameObject().FindChild(name); };
  if (!laser.get()) {
    if (auto* child = partOf("laser")) laser = child->GetComponent<plat::LineRenderer>();
  }
  if (!hitEffect.get()) {
    if (auto* child = partOf("hitEffect")) hitEffect = child->GetComponent<plat::ParticleSystem>();
  }
  if (!targetLinker.get()) {
    if (auto* child = partOf("targetLinker")) targetLinker = child->GetComponent<plat::LineRenderer>();
  }
  // Point 0 is written by mining() and fixing(), point 1 by showBeam() or the tow line, so both
  // lines need two positions.
  for (auto* line : {laser.get(), targetLinker.get()}) {
    if (line && line->positionCount() < 2) line->setPositionCount(2);
  }
}

// The trails are gathered first because setEngineEffect reaches only those in the list. They are
// then switched off and come back on after the delay.
void DredgerBehaviour::Start() {
  engines.clear();
  for (auto* trail : gameObject().GetComponentsInChildren<plat::TrailRenderer>(true)) engines.emplace_back(*trail);
  if (auto* hit = hitEffect.get()) hit->Stop();
  setEngineEffect(false);
  StartRoutine(openEngine(kEngineDelaySeconds));
}

void DredgerBehaviour::OnDestroy() {
  leaveHulkMode();
  releaseRepairTarget();
}

void DredgerBehaviour::setEngineEffect(bool on) {
  for (const auto& trail : engines) setShown(trail, on);
}

plat::Routine DredgerBehaviour::openEngine(float delay) {
  co_await plat::WaitForSeconds{delay};
  setEngineEffect(true);
}

// lastHitTime is written from this clock and compared with it in hitDue(). A time from any other
// clock would make hits come too early or too late.
float DredgerBehaviour::hitClock() {
  if (inBattle()) return BattleSceneBehaviour::clock().time();
  return plat::Engine::current().time().time();
}

void DredgerBehaviour::FixedUpdate() {
  if (inBattle()) {
    stepInBattle();
  } else {
    stepOutsideBattle();
  }
}

// Hulk mode is tested first and returns, so ore trips rest while it lasts. After that a flight
// target equal to home marks the return leg, and any other target is judged by load first, then by
// the ore's state.
void DredgerBehaviour::stepOutsideBattle() {
  Aircraft* flight = airway.get();
  const bool onPanel = onColonizeShipPanel();
  RefineryScene& scene = RefineryScene::hooks();
  if (CollectHulkMode && scene.collectingHulks && scene.collectingHulks() && onPanel) {
    DebrisBehaviour* hulk = targetHulk.get();
    // One action per step: find a hulk, mine it in later steps, and hand it over in the step that
    // sees its hit points at zero.
    if (!hulk) {
      setNextHulk(findNearestHulk());
    } else if (hulk->hulk.HP > 0) {
      mining();
    } else {
      // The hook gets the hulk before Destroy, while it is still whole. Clearing targetHulk makes
      // the next step search for another.
      if (scene.collectHulk) scene.collectHulk(*hulk);
      Messenger::Broadcast(EGameEvent::E_CollectedHulk);
      plat::Destroy(hulk->gameObject());
      targetHulk = nullptr;
      setShown(targetLinker, false);
    }
    return;
  }
  if (!onPanel) leaveHulkMode();
  if (!flight) return;
  plat::GameObject* home = startPoint.get();
  // On the return leg the load counts as delivered within BACKHOME_OFFSET of home. If no ore is
  // found then, the target stays home and the search runs again in the next step.
  if (home && flight->Target().get() == home) {
    flight->m_alwaysFly = true;
    if (plat::Vector3::Distance(transform().position(), home->transform().position()) > BACKHOME_OFFSET) return;
    collect = 0;
    findNextOre();
    return;
  }
  flight->m_alwaysFly = false;
  Asteroid* ore = asteroid.get();
  // Load goes before ore, so a full craft leaves an asteroid that still has hit points. With
  // collectMax 30, the hit that raises collect from 29 to 30 is the last, and the next step turns
  // home.
  if (collect >= collectMax) {
    returnBase();
  } else if (ore && ore->gameObject().activeInHierarchy() && ore->HP > 0) {
    mining();
  } else {
    findNextOre();
  }
}

// A ship once chosen is kept until it is full or gone, even if another falls lower meanwhile. The
// ship found after a finished repair is first worked on in the next step.
void DredgerBehaviour::stepInBattle() {
  ShipBehaviour* ship = fixTarget.get();
  if (!ship || !ship->gameObject().activeInHierarchy()) {
    fixTarget = fixNearestFriendShip();
    ship = fixTarget.get();
  }
  if (!ship) {
    returnBase();
    return;
  }
  if (!atFullLife(*ship)) {
    RepairMarks::setInFixing(*ship, true);
    if (Aircraft* flight = airway.get()) flight->setTarget(ship->gameObject());
    fixing();
    return;
  }
  RepairMarks::setInFixing(*ship, false);
  fixTarget = fixNearestFriendShip();
}

// Only aims the craft; arrival is judged in stepOutsideBattle. The flight range of 0.2 lies inside
// the 0.5 that counts as home there.
void DredgerBehaviour::returnBase() {
  setShown(targetLinker, false);
  stopFireEffect();
  if (Aircraft* flight = airway.get()) {
    flight->setTarget(startPoint);
    flight->m_range = BACK_HOME_CHECK_RANGE;
    flight->m_accurateTarget = false;
  }
}

void DredgerBehaviour::findNextOre() {
  stopFireEffect();
  RefineryScene& scene = RefineryScene::hooks();
  if (!scene.nearestAsteroid) return;
  Asteroid* nearest = scene.nearestAsteroid(transform().position());
  // With no asteroid the old target and flight settings stay, and stepOutsideBattle asks again
  // while it has no ore.
  if (!nearest) return;
  targetOre = nearest->gameObject();
  asteroid = nearest;
  if (Aircraft* flight = airway.get()) {
    flight->setTarget(targetOre);
    flight->m_range = COLLECT_ORC_CHECK_RANGE;
    flight->m_accurateTarget = true;
  }
}

// Expects a hulk already locked by findNearestHulk. Keeping it in targetHulk is what lets
// leaveHulkMode unlock it later.
void DredgerBehaviour::setNextHulk(DebrisBehaviour* hulk) {
  if (!hulk) {
    leaveHulkMode();
    findNextOre();
    return;
  }
  targetHulk = hulk;
  targetOre = hulk->gameObject();
  if (Aircraft* flight = airway.get()) {
    flight->setTarget(targetOre);
    flight->m_range = COLLECT_HULK_CHECK_RANGE;
    flight->m_accurateTarget = true;
  }
  setShown(targetLinker, true);
}

DebrisBehaviour* DredgerBehaviour::findNearestHulk() {
  ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
  if (!ship) return nullptr;
  const plat::Vector3 here = transform().position();
  DebrisBehaviour* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& held : ship->debrisList) {
    plat::GameObject* object = held.get();
    DebrisBehaviour* hulk = object ? object->GetComponent<DebrisBehaviour>() : nullptr;
    if (!hulk || hulk->beLock || hulk->hulk.HP <= 0) continue;
    const float d = plat::Vector3::Distance(here, object->transform().position());
    if (d <= bestDistance) {
      bestDistance = d;
      best = hulk;
    }
  }
  // Locked at the moment of choice, so another dredger searching in the same step passes over it.
  if (best) best->beLock = true;
  return best;
}

ShipBehaviour* DredgerBehaviour::fixNearestFriendShip() const {
  RefineryScene& scene = RefineryScene::hooks();
  const std::vector<plat::Ref<ShipBehaviour>>* ships = scene.defenderFightShips ? scene.defenderFightShips() : nullptr;
  if (!ships) return nullptr;
  ShipBehaviour* best = nullptr;
  // Starting at 1 with a strict comparison keeps full ships out. Shares of 1.0, 0.4 and 0.4 pick
  // the second ship.
  float bestShare = 1.0f;
  for (const auto& held : *ships) {
    ShipBehaviour* ship = held.get();
    if (!ship || !ship->gameObject().activeInHierarchy() || ship->m_FightBehaviorType == FightBehaviorType::turret) {
      continue;
    }
    const Fightable* record = ship->GetFightable();
    if (!record) continue;
    const float share = record->GetLifePercent();
    if (distance(ship) <= fixRange && share < bestShare) {
      bestShare = share;
      best = ship;
    }
  }
  return best;
}

// Measured from the refinery's start point, not from the craft, so where the craft has flown does
// not change which ships it may repair. A missing end gives the largest float, which fails the
// fixRange test.
float DredgerBehaviour::distance(const FightBehavior* unit) const {
  plat::GameObject* home = startPoint.get();
  if (!unit || !home) return std::numeric_limits<float>::max();
  return plat::Vector3::Distance(home->transform().position(), unit->transform().position());
}

bool DredgerBehaviour::hits(const plat::phys::RaycastHit& hit, const plat::GameObject& object) {
  if (!hit.collider) return false;
  plat::Transform& struck = hit.collider->transform();
  return &struck == &object.transform() || struck.IsChildOf(object.transform());
}

// Moves only the far end; the caller has set point 0. The particles are started only when idle, so
// a steady beam does not restart them in every step.
void DredgerBehaviour::showBeam(const plat::Vector3& end) {
  if (plat::LineRenderer* beam = laser.get()) {
    beam->setEnabled(true);
    beam->SetPosition(1, end);
  }
  if (plat::ParticleSystem* hit = hitEffect.get()) {
    hit->transform().setPosition(end);
    if (!hit->isPlaying()) hit->Play();
  }
}

void DredgerBehaviour::fixing() {
  ShipBehaviour* ship = fixTarget.get();
  if (!ship || !ship->gameObject().activeInHierarchy() || atFullLife(*ship)) return;
  if (Aircraft* flight = airway.get()) flight->m_range = FIX_CHECK_RANGE;
  const plat::Vector3 here = transform().position();
  if (plat::LineRenderer* beam = laser.get()) beam->SetPosition(0, here);
  plat::phys::RaycastHit hit;
  // Something nearer on the ray takes the hit; hits() then fails, the beam goes off and no life is
  // given.
  if (plat::phys::Physics::Raycast(here, transform().forward(), hit, reachOf(*ship, here)) &&
      hits(hit, ship->gameObject())) {
    showBeam(hit.point);
    // The ray is cast in each step, but life is added only when a hit is due. With hitCd 1 and a
    // hit at 10.0, the next comes at the first step past 11.0.
    if (hitDue()) {
      ship->AddHp(float(fixCountPerSec), nullptr);
      lastHitTime = hitClock();
    }
    return;
  }
  stopFireEffect();
}

void DredgerBehaviour::mining() {
  const plat::Vector3 here = transform().position();
  plat::GameObject* target = targetOre.get();
  // Null outside hulk mode, which sends the hits below to the asteroid.
  DebrisBehaviour* hulk = CollectHulkMode ? targetHulk.get() : nullptr;
  plat::LineRenderer* tow = targetLinker.get();
  if (tow) tow->SetPosition(0, here);
  if (plat::LineRenderer* beam = laser.get()) beam->SetPosition(0, here);
  if (hulk && tow) tow->SetPosition(1, hulk->transform().position());
  // The flight's range is also the laser's length: 1.5 for ore, 0.5 for hulks. Changing one
  // changes the other.
  const float reach = airway.get() ? airway->m_range : COLLECT_ORC_CHECK_RANGE;
  plat::phys::RaycastHit hit;
  if (target && plat::phys::Physics::Raycast(here, transform().forward(), hit, reach) && hits(hit, *target)) {
    // The tow line shows while the hulk is not being hit and gives way to the laser once it is.
    if (hulk && tow && tow->enabled()) tow->setEnabled(false);
    showBeam(hit.point);
    if (hitDue()) {
      if (hulk) {
        hulk->hulk.HP -= 1;
      } else if (Asteroid* ore = asteroid.get()) {
        ore->HP -= 1;
      }
      collect += 1;
      lastHitTime = hitClock();
    }
    return;
  }
  if (hulk && tow && !tow->enabled()) tow->setEnabled(true);
  stopFireEffect();
}

// Undoes showBeam. It runs in each mining or repair step whose ray misses, so the beam goes dark
// as soon as the craft turns away.
void DredgerBehaviour::stopFireEffect() {
  plat::LineRenderer* beam = laser.get();
  plat::ParticleSystem* hit = hitEffect.get();
  if (!beam || !hit) return;
  beam->setEnabled(false);
  hit->transform().setPosition(plat::Vector3::zero);
  hit->Stop();
}

void DredgerBehaviour::leaveHulkMode() {
  CollectHulkMode = false;
  // Unlocked before the reference is dropped; a hulk left locked would be skipped by every later
  // findNearestHulk.
  if (DebrisBehaviour* hulk = targetHulk.get()) hulk->beLock = false;
  targetHulk = nullptr;
}

void DredgerBehaviour::releaseRepairTarget() {
  if (ShipBehaviour* ship = fixTarget.get()) RepairMarks::setInFixing(*ship, false);
  fixTarget = nullptr;
}

/*
 * Turns the sight's screen point into a set of locked units and keeps one on-screen marker per
 * unit in step with it. Each update sweeps a sphere from the main camera, filters the hits into a
 * new set, compares it with the previous set, then swaps the two. Markers come from and return to
 * a shared pool, so only changes in the set move them. The closest-target queries read the set
 * left by the last update, so they belong after it. The marker list and its component list are
 * parallel and must change together.
 */
#include "battle/flagship/pilot/DriveShipLock.h"

#include <algorithm>

#include "battle/flagship/DriveShip.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// cos 75 degrees: units further off the nose are not locked.
constexpr float kLockCone = 0.25881907f;

bool lockListHas(const std::vector<plat::Ref<plat::GameObject>>& list, const plat::GameObject* object) {
  return std::any_of(list.begin(), list.end(), [object](const auto& entry) { return entry.get() == object; });
}

// Whether the hit collider's unit may be locked by the ship.
bool lockable(const DriveShip& ship, plat::phys::Collider& collider) {
  auto* unit = collider.gameObject().GetComponent<FightBehavior>();
  if (!unit || unit->IsDead() || !unit->CanBeFind()) return false;
  if (unit->m_FightBehaviorType == FightBehaviorType::colonizeShip) return false;
  plat::Vector3 offset = collider.transform().position() - ship.transform().position();
  // The cone test needs a usable direction, so a collider within one unit of the ship is refused
  // before its offset is normalized.
  if (offset.magnitude() <= 1.0f) return false;
  // With the nose along z, an offset of (3, 0, 1) gives 1 / 3.16 = 0.32 and locks, while (4, 0, 1)
  // gives 0.24 and does not.
  return plat::Vector3::Dot(offset.normalized(), ship.transform().forward().normalized()) >= kLockCone;
}

}  // namespace

void DriveShipTargetSight::Awake() {
  m_PlayTween = gameObject().GetComponent<plat::ui::PlayTween>();
  if (m_PlayTween) m_PlayTween->resetOnPlay = true;
}

void DriveShipTargetSight::OnEnable() {
  if (m_PlayTween) m_PlayTween->Play(true);
}

void DriveShipTargetSight::Update() { Follow(); }

void DriveShipTargetSight::Follow() {
  plat::GameObject* target = LockTarget.get();
  const plat::Camera* camera = plat::Camera::main();
  const plat::ui::UiCamera* ui = plat::ui::UiCamera::FindCameraFor(gameObject());
  // Without a target or either camera the marker stays where it was; UpdateLockTarget is what
  // hands back the marker of a vanished unit.
  if (!target || !camera || !ui) return;
  plat::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
  screen.z = 0.0f;
  transform().setPosition(ui->ScreenToWorldPoint(screen));
}

// Needs a list already sorted by address, as the search is binary. A null object is never a
// member, so a destroyed target always counts as gone.
bool DriveShipLock::Holds(const std::vector<const plat::GameObject*>& sorted, const plat::GameObject* object) {
  return object && std::binary_search(sorted.begin(), sorted.end(), object);
}

void DriveShipLock::DropRepeats() {
  // Equal addresses are neighbours only because the caller sorted newMembers_ first. Without
  // repeats, the usual case, the slower rebuild of the list is skipped.
  if (std::adjacent_find(newMembers_.begin(), newMembers_.end()) == newMembers_.end()) return;
  newMembers_.erase(std::unique(newMembers_.begin(), newMembers_.end()), newMembers_.end());
  std::vector<plat::Ref<plat::GameObject>> once;
  for (const auto& entry : m_NewLockTargetList) {
    if (!lockListHas(once, entry.get())) once.push_back(entry);
  }
  m_NewLockTargetList.swap(once);
}

void DriveShipLock::UpdateLockTarget(DriveShip& ship, const plat::Vector3& screenPoint) {
  m_NewLockTargetList.clear();
  newMembers_.clear();
  if (const plat::Camera* camera = plat::Camera::main()) {
    plat::Ray ray = camera->ScreenPointToRay(screenPoint);
    for (const plat::phys::RaycastHit& hit : plat::phys::Physics::SphereCastAll(
             ray.origin, ship.LockRadius, ray.direction, ship.LockDistance, DriveShip::kLockLayerMask)) {
      if (!hit.collider || !lockable(ship, *hit.collider)) continue;
      plat::GameObject* object = &hit.collider->gameObject();
      m_NewLockTargetList.emplace_back(object);
      newMembers_.push_back(object);
    }
  }
  std::sort(newMembers_.begin(), newMembers_.end());
  DropRepeats();
  oldMembers_.clear();
  // Destroyed units yield null and are left out, so the old set compares live objects only.
  for (const auto& locked : m_LockTargetList) {
    if (const plat::GameObject* object = locked.get()) oldMembers_.push_back(object);
  }
  std::sort(oldMembers_.begin(), oldMembers_.end());
  // Markers of units no longer locked (destroyed ones included) go back; the others stay.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_ActiveSightList.size(); ++i) {
    DriveShipTargetSight* sight = activeSights_[i].get();
    // Going from {A, B} to {B, C}, A's marker returns to the pool, B's moves down to slot 0 in
    // both lists, and C rents one below.
    if (sight && Holds(newMembers_, sight->LockTarget.get())) {
      m_ActiveSightList[kept] = m_ActiveSightList[i];
      activeSights_[kept] = activeSights_[i];
      ++kept;
    } else {
      ResourcesLoader::returnObjectByName(DriveShipTargetSight::kPoolName, m_ActiveSightList[i]);
    }
  }
  m_ActiveSightList.resize(kept);
  activeSights_.resize(kept);
  // Newly locked units get one.
  for (const auto& fresh : m_NewLockTargetList) {
    if (Holds(oldMembers_, fresh.get())) continue;
    plat::Ref<plat::GameObject> marker = ResourcesLoader::rentObject(DriveShipTargetSight::kPoolName);
    if (!marker) continue;
    auto* sight = marker->GetComponent<DriveShipTargetSight>();
    if (sight) {
      sight->LockTarget = fresh;
      // Placed at once; otherwise the rented marker would keep its old position until its next
      // Update.
      sight->Follow();
    }
    m_ActiveSightList.push_back(marker);
    // An empty entry is stored even when the marker lacks the component, so both lists keep
    // matching indices.
    activeSights_.push_back(sight ? plat::Ref<DriveShipTargetSight>(*sight) : plat::Ref<DriveShipTargetSight>());
  }
  // The old set ends up in m_NewLockTargetList as leftover, which the next update clears before
  // filling.
  std::swap(m_LockTargetList, m_NewLockTargetList);
}

plat::GameObject* DriveShipLock::GetClosestTargetToSight(const DriveShip& ship) const {
  plat::Vector3 screen;
  if (m_LockTargetList.empty() || !ship.SightScreenPoint(screen)) return nullptr;
  return GetClosestTarget(screen);
}

plat::GameObject* DriveShipLock::GetClosestTarget(const plat::Vector3& screenPoint) const {
  if (m_LockTargetList.empty()) return nullptr;
  const plat::Camera* camera = plat::Camera::main();
  if (!camera) return nullptr;
  plat::GameObject* closest = nullptr;
  float best = 0.0f;
  for (const auto& locked : m_LockTargetList) {
    plat::GameObject* object = locked.get();
    if (!object) continue;
    plat::Vector3 screen = camera->WorldToScreenPoint(object->transform().position());
    screen.z = 0.0f;
    float distance = (screen - screenPoint).sqrMagnitude();
    // The strict comparison keeps the earlier unit on a tie. Squared distances order the same way
    // as real ones, so no root is needed.
    if (!closest || distance < best) {
      closest = object;
      best = distance;
    }
  }
  return closest;
}

void DriveShipLock::ClearLockTarget() {
  for (const auto& marker : m_ActiveSightList) {
    if (marker) ResourcesLoader::returnObjectByName(DriveShipTargetSight::kPoolName, marker);
  }
  // Must come after the loop, since it empties the list the markers are returned from.
  Forget();
}

void DriveShipLock::Forget() {
  m_ActiveSightList.clear();
  activeSights_.clear();
  m_LockTargetList.clear();
  m_NewLockTargetList.clear();
}

#pragma once
// The flagship's target lock: a sphere swept from the battle camera through the sight,
// the enemy units within 75 degrees of the nose locked, one pooled marker
// "DriveShipTargetSight" per locked unit (kept while the unit stays locked, so no
// flicker), and the locked unit nearest to the sight on screen. Sets keep insertion
// order. Owned by the piloting panel.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/tween/PlayTween.h"

class DriveShip;
class FightBehavior;

// The marker: follows its locked unit on screen; plays its tween from the start each
// time it is shown.
class DriveShipTargetSight : public plat::Behaviour {
 public:
  static constexpr const char* kPoolName = "DriveShipTargetSight";
  plat::Ref<plat::GameObject> LockTarget;
  plat::Ref<plat::ui::PlayTween> m_PlayTween;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // Moves the marker over its target now.
  void Follow();
};

class DriveShipLock {
 public:
  // The sweep from the main camera through the screen point, the new set, the marker diff.
  void UpdateLockTarget(DriveShip& ship, const plat::Vector3& screenPoint);
  // The locked object nearest to the sight's screen point, or none.
  plat::GameObject* GetClosestTargetToSight(const DriveShip& ship) const;
  // The locked object nearest (squared screen distance, battle camera, depth 0) to the
  // point; on equal distances the earlier one.
  plat::GameObject* GetClosestTarget(const plat::Vector3& screenPoint) const;
  // Every marker back to the pool; lists emptied.
  void ClearLockTarget();
  // Lists emptied without returning markers (the panel's opening).
  void Forget();
  std::vector<plat::Ref<plat::GameObject>> GetLockTargetList() const { return m_LockTargetList; }
  const std::vector<plat::Ref<plat::GameObject>>& ActiveSights() const { return m_ActiveSightList; }

 private:
  // Whether the object is in the sorted addresses (membership only; the sets' order is
  // that of the lists).
  static bool Holds(const std::vector<const plat::GameObject*>& sorted, const plat::GameObject* object);
  // The new set without repeats, first occurrences kept (a unit with several colliders).
  void DropRepeats();

  std::vector<plat::Ref<plat::GameObject>> m_LockTargetList;
  std::vector<plat::Ref<plat::GameObject>> m_NewLockTargetList;
  std::vector<plat::Ref<plat::GameObject>> m_ActiveSightList;
  // The marker component of each entry of m_ActiveSightList.
  std::vector<plat::Ref<DriveShipTargetSight>> activeSights_;
  // Sorted addresses of the live objects of the old and the new set, rebuilt each update.
  std::vector<const plat::GameObject*> oldMembers_;
  std::vector<const plat::GameObject*> newMembers_;
};

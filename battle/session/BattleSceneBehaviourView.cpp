// The camera operations of the battle view and the units' info labels.
#include <cmath>

#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/spawn/SpawnServices.h"
#include "battle/units/FightBehavior.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/sim/BattleRandom.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/shell/UITopManager.h"

namespace {

// An attack-fleet battle or a station attacking fleets, while it is being readied.
bool showsAttackFormation() {
  return (BattleManager::InAtkFleet() || BattleManager::colonizeState == ColonizeAttackState::ColonizeAttack) &&
         BattleManager::sceneState == BattleState::BATTLE_READY;
}

}  // namespace

void BattleSceneBehaviour::lookatAttacker() {
  BattleOrbitCamera* camera = BattleOrbitCamera::main();
  std::vector<plat::GameObject*> attackers = plat::Engine::current().FindGameObjectsWithTag("0");
  // The look is drawn whether or not a camera is there, so the draws do not depend on it;
  // it only changes what is seen, so it draws the visual generator, never the battle's.
  plat::GameObject* chosen = nullptr;
  // With no object tagged "0" nothing is drawn and the camera turns to the driver's own object.
  if (!attackers.empty()) {
    int index = plat::Random::global().Range(0, int(attackers.size()));
    chosen = attackers[std::size_t(index)];
  } else {
    chosen = &gameObject();
  }
  if (camera) camera->Target(chosen);
}

// ViewModel is dropped even when the camera call below returns early, as it does without a camera
// or in a colonize battle.
void BattleSceneBehaviour::SetToNeedView(bool isJumpView) {
  ViewModel = false;
  SetCameraToFarest(isJumpView);
}

void BattleSceneBehaviour::SetCameraToFarest(bool isJumpView) {
  BattleOrbitCamera* camera = BattleOrbitCamera::main();
  if (!camera || BattleManager::colonizeState != ColonizeAttackState::None) return;
  float pitch = isJumpView ? JUMP_PITCH : THROW_IN_AMMO;
  // The jump view goes out to the camera's own maximum, not to JUMP_DISTANCE; the other view uses
  // pitch 35.5 at distance 8.
  float distance = isJumpView ? camera->maxDistance() : THROW_IN_AMMO_DISTANCE;
  camera->IdealDistance(distance);
  // Equal limits pin the pitch to one value. They are set before the pitch, so that it is asked
  // for under the new limits.
  camera->PitchLimits(pitch, pitch);
  camera->IdealPitch(pitch);
  if (camera->Target() != &gameObject()) camera->Target(&gameObject());
}

// Places the camera on the line from the centre through pos, offset further out, looking back at
// the centre. For pos (0, 3, 4) and offset 1 the distance is 5 + 1 = 6 and d is (0, 3.6, 4.8).
void BattleSceneBehaviour::SetCameraPosAndRotation(const plat::Vector3& pos, float offset) {
  BattleOrbitCamera* camera = BattleOrbitCamera::main();
  if (!camera) return;
  float distance = pos.magnitude() + offset;
  camera->IdealDistance(distance);
  // Opened to a full turn either way so that earlier limits do not hold back the computed pitch;
  // the tuned range returns once pitch and yaw are set.
  camera->PitchLimits(-360.0f, 360.0f);
  plat::Vector3 d = pos.normalized() * distance;
  plat::Vector3 euler = plat::Quaternion::LookRotation(-d).eulerAngles();
  camera->IdealPitch(euler.x);
  camera->IdealYaw(euler.y);
  float angle = CommonSetting::Tuning().摄像机角度;
  camera->PitchLimits(-angle, angle);
}

void BattleSceneBehaviour::OnPinch(const plat::Gesture& /*gesture*/) {
  if (BattleManager::sceneState == BattleState::BATTLE_END) return;
  BattleOrbitCamera* camera = BattleOrbitCamera::main();
  if (!camera) return;
  // The threshold is 14 - 0.1 = 13.9, so a camera resting at the jump distance does not count as
  // zoomed in through a small rounding difference.
  ViewModel = camera->Distance() < JUMP_DISTANCE - 0.1f;
  if (ViewModel) {
    float angle = CommonSetting::Tuning().摄像机角度;
    camera->PitchLimits(-angle, angle);
    // Sent on each pinch that leaves the camera zoomed in, not just on crossing the threshold, so
    // listeners must bear repeats.
    Messenger::Broadcast(EGameEvent::E_IsViewModel);
  } else if (BattleManager::SelectFleetIndex() >= 0) {
    // Zoomed out with a fleet selected, the pitch is pinned to the jump view again; with none
    // selected the limits stay as they were.
    camera->PitchLimits(JUMP_PITCH, JUMP_PITCH);
    camera->IdealPitch(JUMP_PITCH);
  }
}

void BattleSceneBehaviour::ShowFightInfo(bool isAttacker, bool show) {
  // Stored before the check below, so the wish is kept even when the attackers' labels are left
  // untouched.
  isShowHP = show;
  if (isAttacker && BattleManager::battleMode != BattleType::EVP && !BattleManager::CanShowHp()) return;
  bool attackFormation = showsAttackFormation();
  // A copy of the side, so the loop holds even if a label call changes the live list.
  const auto side = isAttacker ? Attackers : Defenders;
  for (const auto& unit : side) {
    FightBehavior* live = unit.get();
    if (live && !live->destroying() && live->CanBeFind()) live->SetFightInfo(show, attackFormation);
  }
}

void BattleSceneBehaviour::ShowAllFightInfo(bool show) {
  ShowFightInfo(true, show);
  ShowFightInfo(false, show);
  if (!showsAttackFormation()) return;
  const auto& groupShips = spawnServices().groupShips;
  if (!groupShips) return;
  // While an attack formation is being readied, the side-by-side groups also switch the label of
  // their first ship; groups that are empty or gone are passed over.
  for (const auto* groups : {&ava_defenders, &ava_attackers}) {
    for (const auto& group : *groups) {
      GroupBehaviour* live = group.get();
      if (!live) continue;
      auto ships = groupShips(*live);
      if (ships.empty()) continue;
      ShipBehaviour* first = ships.front().get();
      if (!first) continue;
      if (DUIAdapter* label = first->unitInfoAdapter()) label->IsVisiable(show);
    }
  }
}

bool BattleSceneBehaviour::CheckCanJumpFlagShip() {
  // With no flagship in the scene the answer is true and no warning appears.
  FightBehavior* flagship = FlagShip.get();
  if (flagship && flagship->IsDead()) {
    Corvane::UI::UITopManager::popWarning("flagship_destroyed");
    return false;
  }
  return true;
}

/*
 * Carries the flagship through its jump-in and prepares the automatic and dead modes, with helpers
 * shared by the states. The jump hides the panel and disables the collider, flies straight ahead
 * until its distance is used up, then asks for manual mode, whose entry enables the collider
 * again. The panel can be absent, so it is checked before use.
 */
#include "battle/flagship/pilot/DriveShipStates.h"

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/pilot/DriveShipLock.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"

std::shared_ptr<DriveShipCockpit> DriveShipState::cockpit() const { return driveShip->Cockpit(); }

float DriveShipState::StepLength() { return plat::Engine::current().time().fixedDeltaTime(); }

void DriveShipState::SetCollider(bool on) const {
  if (plat::phys::BoxCollider* box = driveShip->boxCollider()) box->setEnabled(on);
}

// --- Jump-in ------------------------------------------------------------------------------

void DriveShipJumpInState::OnEnter() {
  JumpDistanceCounter = JumpDistance;
  SetCollider(false);
  if (std::shared_ptr<DriveShipCockpit> panel = cockpit()) panel->SetUIState(false);
}

void DriveShipJumpInState::OnFixedUpdate() {
  float distance = StepLength() * driveShip->JumpSpeed;
  plat::Transform& transform = driveShip->transform();
  transform.setPosition(transform.position() + transform.forward().normalized() * distance);
  // Counts distance, not time: 60 units at 1.5 per step take 40 steps, and the last step may
  // overshoot slightly.
  JumpDistanceCounter -= distance;
  if (JumpDistanceCounter <= 0.0f) driveShip->SwitchDriveState(DriveShip::DriveMode::Manual);
}

void DriveShipJumpInState::OnExit() {
  if (std::shared_ptr<DriveShipCockpit> panel = cockpit()) panel->SetUIState(true);
  Messenger::Broadcast(EGameEvent::E_WhenGetIntoDriveShip);
}

// --- Auto and dead -----------------------------------------------------------------------

void DriveShipAutoState::OnEnter() { SetCollider(false); }

void DriveShipDeadState::OnEnter() {
  // Set before the broadcasts, so listeners that read the flag already find it false.
  BattleSceneBehaviour::IsDriveShipUseable = false;
  Messenger::Broadcast(EGameEvent::E_RefreshDriveShipUseable);
  Messenger::Broadcast(EGameEvent::E_UndriveShip);
}

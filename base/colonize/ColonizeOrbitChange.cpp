/*
 * Swaps the ship in orbit for another over a number of frames. Begin stores both models, puts the
 * new one at its start and switches the orbit camera off; Update moves them until the arriving
 * ship is close enough or gone; OnShipFinish releases the old ship, gives the camera to the
 * focused one and destroys this object. running_ marks the flight under way, and OnDestroy uses it
 * to free the camera when the object goes before OnShipFinish has run.
 */
#include "base/colonize/ColonizeOrbitChange.h"

#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"

namespace {

using Corvane::Camera::TBOrbitAdapter;

TBOrbitAdapter* orbitSettingsOf(plat::GameObject* object) {
  return object ? object->GetComponent<TBOrbitAdapter>() : nullptr;
}

}  // namespace

void ColonizeOrbitChange::Begin(const plat::Ref<plat::GameObject>& leaving, ColonizeShipBehaviour& arriving) {
  _cacheModel_1 = leaving;
  _cacheModel_2 = &arriving;
  plat::GameObject* old = leaving.get();
  // The leaving object may have no ship component; it still flies off, and is destroyed at the end
  // instead of pooled.
  if (auto* oldShip = old ? old->GetComponent<ColonizeShipBehaviour>() : nullptr) {
    if (oldShip->defendEdit) oldShip->defendEdit->HideRefinesBar();
    oldShip->startThruster(true);
    if (oldShip->defendEdit) oldShip->defendEdit->SetDredgesEngine(false);
  }
  TBOrbitAdapter* settings = orbitSettingsOf(&arriving.gameObject());
  if (settings) {
    // Create asked for the preset view; both flags go off because the view copied from the leaving
    // ship is to be kept.
    settings->usePersetView = false;
    settings->useLastView = false;
  }
  arriving.transform().setPosition(waitPos);
  if (old) arriving.transform().setRotation(old->transform().rotation());
  arriving.startThruster(true);
  if (arriving.defendEdit) arriving.defendEdit->SetDredgesEngine(false);
  running_ = this;
  // The arriving model keeps the view the camera had on the leaving one.
  if (TBOrbitAdapter* oldSettings = orbitSettingsOf(old); oldSettings && settings) settings->state = oldSettings->state;
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    orbit->IsLockCamera(true);
    orbit->setEnabled(false);
  }
}

void ColonizeOrbitChange::Update() {
  ColonizeShipBehaviour* arriving = _cacheModel_2.get();
  // The arriving ship went away mid-flight (released, or its scene changed): end now.
  if (!arriving || arriving->gameObject().destroying()) {
    OnShipFinish();
    return;
  }
  if (plat::GameObject* old = _cacheModel_1.get()) {
    // Starts from the current position each time, so the step shrinks as the ship nears its goal.
    old->transform().setPosition(plat::Vector3::Lerp(old->transform().position(), vanishPos, oldSpeed));
  }
  plat::Transform& pose = arriving->transform();
  // The arriving ship starts 412 units out and keeps 81% of the distance each frame: 412, about
  // 334, about 270, and under 0.1 after some 40 frames. The leaving ship still has about 26% of
  // its way to go then, as only the arriving one ends the flight.
  pose.setPosition(plat::Vector3::Lerp(pose.position(), targetPos, speed));
  if (plat::Vector3::Distance(pose.position(), targetPos) < 0.1f) OnShipFinish();
}

void ColonizeOrbitChange::OnShipFinish() {
  if (plat::GameObject* old = _cacheModel_1.get()) {
    if (auto* oldShip = old->GetComponent<ColonizeShipBehaviour>()) {
      oldShip->startThruster(false);
      ColonizeStageBehaviour::DisableModel(oldShip);
    } else {
      plat::Destroy(*old);
    }
  }
  _cacheModel_1 = {};
  _cacheModel_2 = {};
  // Works on the model in focus, not the cached one, because the arriving ship may be gone; with
  // no focus the camera is still freed.
  ColonizeShipBehaviour* focus = ColonizeShipBehaviour::current.get();
  if (focus) {
    focus->startThruster(false);
    focus->setColliderEnable(true);
    if (focus->colonizeStation && refreshRes) refreshRes(*focus->colonizeStation);
    focus->resetALlShipPosition();
  }
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    orbit->setEnabled(true);
    // Unlocked before Target, which a locked camera refuses.
    orbit->IsLockCamera(false);
    if (focus) orbit->Target(&focus->gameObject());
  }
  // Cleared before the broadcast, so listeners no longer find this flight under way, and before
  // Destroy, so OnDestroy has nothing left to undo.
  if (running_ == this) running_ = nullptr;
  Messenger::Broadcast(EGameEvent::E_Translating_Over);
  plat::Destroy(gameObject());
}

void ColonizeOrbitChange::OnDestroy() {
  // A scene load takes the flight with it: no change is left under way, and a camera
  // that outlives the scene is free again.
  if (running_ != this) return;
  running_ = nullptr;
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    orbit->setEnabled(true);
    orbit->IsLockCamera(false);
  }
}

CORVANE_HOOK_SLOT("ColonizeOrbitChange", refreshRes, ColonizeOrbitChange::refreshRes);

#include "base/colonize/ColonizeOrbitChange.h"

#include "battle/units/ColonizeShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void ColonizeOrbitChange::Begin(const plat::Ref<plat::GameObject>& leaving, ColonizeShipBehaviour& arriving) {
  _cacheModel_1 = leaving;
  _cacheModel_2 = &arriving;
  if (plat::GameObject* old = leaving.get()) {
    if (auto* oldShip = old->GetComponent<ColonizeShipBehaviour>()) oldShip->startThruster(true);
    arriving.transform().setRotation(old->transform().rotation());
  }
  arriving.transform().setPosition(waitPos);
  arriving.startThruster(true);
  running_ = this;
}

void ColonizeOrbitChange::Update() {
  ColonizeShipBehaviour* arriving = _cacheModel_2.get();
  // The arriving ship went away mid-flight (released, or its scene changed): end now.
  if (!arriving || arriving->gameObject().destroying()) {
    OnShipFinish();
    return;
  }
  if (plat::GameObject* old = _cacheModel_1.get()) {
    old->transform().setPosition(plat::Vector3::Lerp(old->transform().position(), vanishPos, oldSpeed));
  }
  plat::Transform& pose = arriving->transform();
  pose.setPosition(plat::Vector3::Lerp(pose.position(), targetPos, speed));
  if (plat::Vector3::Distance(pose.position(), targetPos) < 0.1f) OnShipFinish();
}

void ColonizeOrbitChange::OnShipFinish() {
  if (plat::GameObject* old = _cacheModel_1.get()) {
    if (auto* oldShip = old->GetComponent<ColonizeShipBehaviour>()) oldShip->startThruster(false);
    plat::Destroy(*old);
  }
  _cacheModel_1 = {};
  if (ColonizeShipBehaviour* arriving = _cacheModel_2.get()) {
    arriving->startThruster(false);
    arriving->setColliderEnable(true);
  }
  _cacheModel_2 = {};
  if (running_ == this) running_ = nullptr;
  Messenger::Broadcast(EGameEvent::E_Translating_Over);
  plat::Destroy(gameObject());
}

void ColonizeOrbitChange::OnDestroy() {
  // A scene load takes the flight with it: no change is left under way.
  if (running_ == this) running_ = nullptr;
}

/*
 * Ends or reveals scene objects by polling in each Update. One component compares game time with a
 * stamp taken at Start, one watches another object's state, and one adds up frame times against a
 * list of delays. They share nothing but the engine's clock.
 */
#include "battle/session/scripts/SceneLifetimes.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
const plat::Time& clockOf() { return plat::Engine::current().time(); }
}  // namespace

void AutoDestroy::Start() { startTime_ = clockOf().time(); }

void AutoDestroy::Update() {
  if (clockOf().time() - startTime_ > time) plat::Destroy(gameObject());
}

void FollowDestroy::Follow(plat::GameObject& object) {
  followObj = plat::Ref<plat::GameObject>(object);
  following_ = true;
}

void FollowDestroy::Update() {
  // A handle assigned directly to followObj arms the component here, so a target lost later is
  // told apart from one never set.
  if (followObj) following_ = true;
  if (!following_) return;
  plat::GameObject* followed = followObj.get();
  const bool parked = followed && followed->transform().localPosition() == plat::Vector3{0.0f, -10000.0f, 0.0f};
  if (!followed || !followed->activeInHierarchy() || parked) plat::Destroy(gameObject());
}

void DelayObject::Start() {
  for (const auto& object : objs) {
    if (plat::GameObject* o = object.get()) o->SetActive(false);
  }
}

void DelayObject::Update() {
  if (activations_ >= objs.size()) return;
  clock_ += clockOf().deltaTime();
  for (std::size_t i = 0; i < objs.size(); ++i) {
    plat::GameObject* o = objs[i].get();
    if (!o || o->activeInHierarchy()) continue;
    // Objects beyond the end of delayTime get no delay: with three objects and delays {1, 2}, the
    // third appears on the first update.
    const float delay = i < delayTime.size() ? delayTime[i] : 0.0f;
    if (clock_ < delay) continue;
    o->SetActive(true);
    ++activations_;
  }
}

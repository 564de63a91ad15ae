/*
 * Each physics step this either hands the two anchors' positions to the drag tween found in Start
 * or moves the hand's own node a part of the way to its start anchor.
 */
#include "guide/overlay/GestureBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

void GestureBehaviour::Start() {
  plat::GameObject* drag = gameObject().FindChild("drag");
  plat::ui::TweenPosition* tween = drag ? drag->GetComponent<plat::ui::TweenPosition>() : nullptr;
  if (!tween) {
    plat::log::error("guide hand: no \"drag\" child with a position tween; drag hands do not move");
    return;
  }
  tween->worldSpace = true;
  dragTween = plat::Ref<plat::ui::TweenPosition>(tween);
}

void GestureBehaviour::FixedUpdate() {
  using Types = ShowGesture::GestureTypes;
  if (gestureType == Types::none) return;
  if (gestureType == Types::drag) {
    plat::GameObject* start = startAnchor.get();
    plat::GameObject* end = endAnchor_.get();
    plat::ui::TweenPosition* tween = dragTween.get();
    if (!start || !end || !tween) return;
    // Read anew at each step, so the drag follows anchors that move.
    tween->from = start->transform().position();
    tween->to = end->transform().position();
    return;
  }
  plat::GameObject* anchor = startAnchor.get();
  if (!anchor) return;
  if (anchor == restAnchor_ && plat::Transform::lastWriteStamp() == restStamp_) return;
  plat::Transform& hand = gameObject().transform();
  const plat::Vector3 from = hand.position();
  const plat::Vector3 to = anchor->transform().position();
  // A hand resting on its anchor stays: nothing to write.
  if (from == to) {
    restAnchor_ = anchor;
    restStamp_ = plat::Transform::lastWriteStamp();
    return;
  }
  // Clears the rest mark, so the next step compares positions again.
  restAnchor_ = nullptr;
  // With a step of 0.02 s the factor is 0.2: a hand 100 units away covers 20, then 16, slowing as
  // it nears the anchor.
  hand.setPosition(plat::Vector3::Lerp(from, to, kBlendPerSecond * engine().time().deltaTime()));
}

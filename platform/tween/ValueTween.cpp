/*
 * Runs timed changes on a scene object, one component for each tween. The static starters attach a
 * component and fill in its kind and parameters; Update then advances the clock, and step applies
 * the eased value. Moves and shakes borrow ValueParams for their timing. A tween that ends sets
 * finished_ and asks the engine to destroy it, and the flag keeps it idle should Update run again
 * before that.
 */
#include "platform/tween/ValueTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace plat::tween {

namespace {

ValueTween& attach(GameObject& object) { return object.AddComponent<ValueTween>(); }

}  // namespace

ValueTween& ValueTween::Value(GameObject& object, ValueParams params) {
  ValueTween& tween = attach(object);
  tween.kind_ = Kind::Value;
  tween.value_ = std::move(params);
  return tween;
}

ValueTween& ValueTween::MoveTo(GameObject& object, MoveParams params) {
  ValueTween& tween = attach(object);
  tween.kind_ = Kind::Move;
  tween.local_ = params.local;
  tween.moveTo_ = params.to;
  tween.value_.time = params.time;
  tween.value_.delay = params.delay;
  tween.value_.ease = params.ease;
  tween.value_.onComplete = std::move(params.onComplete);
  return tween;
}

ValueTween& ValueTween::ShakePosition(GameObject& object, Vector3 amount, float time) {
  ValueTween& tween = attach(object);
  tween.kind_ = Kind::Shake;
  tween.shake_ = amount;
  tween.rest_ = object.transform().localPosition();
  tween.value_.time = time;
  tween.value_.ease = Ease::Linear;
  return tween;
}

void ValueTween::Stop(GameObject& object) {
  for (ValueTween* tween : object.GetComponents<ValueTween>()) {
    // A running shake has displaced the object, so it is put back. A stopped move leaves the
    // object where it has got to.
    if (tween->kind_ == Kind::Shake && tween->started_) tween->transform().setLocalPosition(tween->rest_);
    tween->finished_ = true;
    if (!tween->destroying()) object.engine().Destroy(*tween);
  }
}

int ValueTween::Count(const GameObject& object) { return static_cast<int>(object.GetComponents<ValueTween>().size()); }

// The parameters and callbacks are not copied; finished_ makes the first Update remove the copy.
ValueTween::ValueTween(const ValueTween& other) : Behaviour(other), finished_(true) {}

void ValueTween::Update() {
  if (finished_) {
    if (!destroying()) engine().Destroy(*this);
    return;
  }
  if (!started_) {
    started_ = true;
    // The starting point is read in the first Update, not in MoveTo, and before any delay has run
    // out.
    if (kind_ == Kind::Move) moveFrom_ = local_ ? transform().localPosition() : transform().position();
  }
  elapsed_ += engine().time().deltaTime();
  // Time beyond the delay counts: delay 1 and elapsed 1.25 start the tween at 0.25 seconds.
  const float running = elapsed_ - value_.delay;
  if (running < 0.0f) return;
  try {
    step(running);
  } catch (...) {
    // The engine logs it; the tween does not run again.
    finished_ = true;
    if (!destroying()) engine().Destroy(*this);
    throw;
  }
}

void ValueTween::step(float running) {
  const float duration = value_.time;
  // A zero duration never reaches the division, and the clamp makes a late frame end exactly at 1.
  const float t = duration <= 0.0f ? 1.0f : std::min(1.0f, running / duration);
  const float eased = Evaluate(value_.ease, t);
  switch (kind_) {
    case Kind::Value:
      if (value_.onUpdate) value_.onUpdate(value_.from + (value_.to - value_.from) * eased);
      break;
    case Kind::Move: {
      const Vector3 at = Vector3::LerpUnclamped(moveFrom_, moveTo_, eased);
      if (local_) {
        transform().setLocalPosition(at);
      } else {
        transform().setPosition(at);
      }
      break;
    }
    case Kind::Shake: {
      // A fixed wobble that dies away, so a replay sees the same path.
      const float strength = 1.0f - t;
      // With amount 100 and t = 0.5, strength is 0.5 and the offset stays within 50. The different
      // phases keep the axes out of step.
      const auto wobble = [&](float amount, float phase) {
        return amount * strength * std::sin((running * 47.0f + phase) * 2.0f);
      };
      transform().setLocalPosition(t >= 1.0f ? rest_
                                             : rest_ + Vector3{wobble(shake_.x, 0.0f), wobble(shake_.y, 1.3f),
                                                               wobble(shake_.z, 2.1f)});
      break;
    }
  }
  if (t < 1.0f) return;
  finished_ = true;
  if (!destroying()) engine().Destroy(*this);
  if (value_.onComplete) {
    // The local copy keeps the function alive while it runs, even if the callback causes this
    // tween to be removed.
    std::function<void()> complete = value_.onComplete;
    complete();
  }
}

}  // namespace plat::tween

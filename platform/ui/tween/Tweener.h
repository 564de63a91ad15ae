#pragma once
// Tweener: the base of the toolkit's property tweens (position, scale, rotation, alpha,
// colour, size). It runs while enabled: after `delay` seconds the factor moves from 0
// to 1 over `duration` (backwards when played in reverse), eased by `method`, and
// Sample(factor) sets the property. Once plays once and then disables itself (raising
// onFinished); Loop starts over; PingPong turns back at each end. Time is game time, or
// unscaled frame time with ignoreTimeScale.
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Event.h"

namespace plat::ui {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Behaviour {
 public:
  tween::Ease method = tween::Ease::Linear;
  TweenStyle style = TweenStyle::Once;
  float duration = 1.0f;
  float delay = 0.0f;
  bool ignoreTimeScale = false;
  // Play tweens select tweens of their target by group.
  int tweenGroup = 0;
  // Raised each time a Once tween reaches its end.
  Event<> onFinished;

  // Progress 0..1 before easing.
  float tweenFactor() const { return factor_; }
  bool playingForward() const { return direction_ > 0; }

  // Enables the tween and runs it in that direction from where it is.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction (factor 0 forward, 1 in reverse), without
  // setting the property; the next frame samples from there.
  void ResetToBeginning();
  // Turns the direction round.
  void Toggle();
  // Sets the property for a progress and marks whether the tween is done.
  void Sample(float factor, bool isFinished);

  // A one-shot listener of onFinished: called at the next end only.
  void AddOnFinishedOnce(std::function<void()> listener);

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  void Start() override;
  void Update() override;

 protected:
  Tweener() = default;
  // Sets the property for an eased factor (0 start, 1 end; may leave 0..1 for some eases).
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  void advance(float seconds);
  void finish();

  float factor_ = 0.0f;
  float direction_ = 1.0f;
  float delayLeft_ = 0.0f;
  bool started_ = false;
  CopiesEmpty<std::vector<std::function<void()>>> once_;
};

}  // namespace plat::ui

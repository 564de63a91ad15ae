/*
 * Moves a 0..1 factor by the time passed and hands its eased value to OnUpdate, where a subclass
 * sets its property. Update picks the clock; advance uses up the delay, moves the factor and
 * applies the style. A Once tween that reaches an end goes through finish, which disables it and
 * calls the listeners.
 */
#include "platform/ui/tween/Tweener.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace plat::ui {

void Tweener::Play(bool forward) {
  direction_ = forward ? 1.0f : -1.0f;
  setEnabled(true);
}

void Tweener::ResetToBeginning() {
  factor_ = direction_ > 0.0f ? 0.0f : 1.0f;
  delayLeft_ = delay;
  // Counts as started, so a Start that comes later does not load the delay again.
  started_ = true;
}

void Tweener::Toggle() { direction_ = -direction_; }

void Tweener::Sample(float factor, bool isFinished) {
  factor = std::fmin(std::fmax(factor, 0.0f), 1.0f);
  OnUpdate(tween::Evaluate(method, factor), isFinished);
}

void Tweener::AddOnFinishedOnce(std::function<void()> listener) { once_.value.push_back(std::move(listener)); }

void Tweener::Start() {
  if (started_) return;
  started_ = true;
  delayLeft_ = delay;
}

void Tweener::Update() {
  const Time& time = engine().time();
  advance(ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
}

void Tweener::advance(float seconds) {
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0.0f) return;
    // The rest of the frame is played: 0.1 s of delay and a 0.25 s frame leave 0.15 s.
    seconds = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  const float perSecond = duration > 0.0f ? 1.0f / duration : 1000.0f;
  factor_ += direction_ * perSecond * seconds;
  switch (style) {
    case TweenStyle::Once:
      if (factor_ >= 1.0f || factor_ <= 0.0f) {
        factor_ = factor_ >= 1.0f ? 1.0f : 0.0f;
        Sample(factor_, true);
        finish();
        return;
      }
      break;
    case TweenStyle::Loop:
      if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
      break;
    case TweenStyle::PingPong:
      if (factor_ > 1.0f) {
        // The overshoot is reflected: 1.25 becomes 0.75.
        factor_ = 1.0f - (factor_ - std::floor(factor_));
        direction_ = -direction_;
      } else if (factor_ < 0.0f) {
        factor_ = -factor_;
        factor_ -= std::floor(factor_);
        direction_ = -direction_;
      }
      break;
  }
  Sample(factor_, false);
}

void Tweener::finish() {
  // Disabled before the listeners run, so a listener that calls Play leaves the tween enabled.
  setEnabled(false);
  // Taken first: a listener may add the next one-shot listener.
  std::vector<std::function<void()>> once;
  once.swap(once_.value);
  onFinished.emit();
  for (const std::function<void()>& listener : once) listener();
}

}  // namespace plat::ui

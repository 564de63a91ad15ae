/*
 * Starts a group of tweens on a target and counts them down to a single finish. Play collects the
 * tweens, starts those of the group and connects each to tweenFinished; the last one to finish may
 * deactivate the target and then raises onFinished.
 */
#include "platform/ui/tween/PlayTween.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/tween/Tweener.h"

namespace plat::ui {

namespace {

void collect(GameObject& object, bool children, std::vector<Tweener*>& out) {
  for (Tweener* tween : object.GetComponents<Tweener>()) out.push_back(tween);
  if (!children) return;
  for (std::size_t i = 0; i < object.childCount(); ++i) collect(*object.GetChild(i), true, out);
}

}  // namespace

void PlayTween::Play(bool forward) {
  GameObject* target = tweenTarget.get() ? tweenTarget.get() : &gameObject();
  if (!target->activeInHierarchy()) {
    if (!enableThenPlay) return;
    target->SetActive(true);
    // The target stays inactive in the hierarchy while an ancestor is inactive; nothing is started
    // then.
    if (!target->activeInHierarchy()) return;
  }
  std::vector<Tweener*> tweens;
  collect(*target, includeChildren, tweens);
  finished_.clear();
  active_ = 0;
  for (Tweener* tween : tweens) {
    if (tween->tweenGroup != tweenGroup) continue;
    bool direction = forward;
    // With Reverse, Play(true) runs backward and Play(false) forward; Toggle ignores the argument
    // and turns each tween by its own direction.
    if (playDirection == PlayDirection::Reverse) direction = !forward;
    if (playDirection == PlayDirection::Toggle) direction = !tween->playingForward();
    tween->Play(direction);
    if (resetOnPlay) tween->ResetToBeginning();
    ++active_;
    finished_.emplace_back(tween->onFinished.connect([this, direction] { tweenFinished(direction); }));
  }
}

void PlayTween::tweenFinished(bool forward) {
  // With 3 tweens the first two calls leave 2 and 1 and return, and the third goes on at 0. Under
  // Toggle the directions can differ, and the last tween's decides whether the target is disabled.
  if (active_ <= 0 || --active_ > 0) return;
  finished_.clear();
  GameObject* target = tweenTarget.get() ? tweenTarget.get() : &gameObject();
  const bool disable = (disableWhenFinished == DisableCondition::DisableAfterForward && forward) ||
                       (disableWhenFinished == DisableCondition::DisableAfterReverse && !forward);
  if (disable) target->SetActive(false);
  onFinished.emit();
}

void PlayTween::OnUiClick() {
  if (trigger == PlayTrigger::OnClick) Play(true);
}

void PlayTween::RemapReferences(const CloneMap& map) { map.Remap(tweenTarget); }

}  // namespace plat::ui

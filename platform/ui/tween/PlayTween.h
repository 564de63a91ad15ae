#pragma once
// PlayTween: plays the tweens of a target (its own object by default) as a set: those
// of its tween group, on the target alone or with its children. Triggered by a click on
// its object, or by Play from code. onFinished is raised once every tween it started
// has finished.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {

enum class PlayTrigger { None, OnClick };
enum class PlayDirection { Reverse = -1, Toggle = 0, Forward = 1 };
enum class DisableCondition { DoNotDisable, DisableAfterForward, DisableAfterReverse };

class PlayTween : public Behaviour, public UiEventHandler {
 public:
  Ref<GameObject> tweenTarget;
  int tweenGroup = 0;
  PlayTrigger trigger = PlayTrigger::None;
  PlayDirection playDirection = PlayDirection::Forward;
  bool resetOnPlay = false;
  bool includeChildren = false;
  // With the target inactive: activate it and play (true) or do nothing (false).
  bool enableThenPlay = true;
  DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
  Event<> onFinished;

  // Plays forward (true) or backward; Toggle turns each tween's direction round.
  void Play(bool forward);
  bool playing() const { return active_ > 0; }

  void OnUiClick() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void tweenFinished(bool forward);

  int active_ = 0;
  std::vector<Connection> finished_;
};

}  // namespace plat::ui

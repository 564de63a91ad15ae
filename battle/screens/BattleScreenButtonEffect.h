#pragma once
// The battle screen's menu button motion: between the menu and its open or moved-out
// state, with the object's collider off while away from the menu; one move at a time.
// The end of the object's play tween ends the move; a move with no tween to play, or
// one cut short by the object going inactive, ends at once.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"

namespace plat::ui {
class PlayTween;
}

class BattleScreenButtonEffect : public plat::Behaviour {
 public:
  enum class UIState { MENU = 0, MENU_OPEN = 1, MENU_OUT = 2 };

  BattleScreenButtonEffect() = default;
  BattleScreenButtonEffect(const BattleScreenButtonEffect& other)
      : plat::Behaviour(other), currentState(other.currentState), isFinish(other.isFinish) {}

  UIState currentState = UIState::MENU_OUT;
  bool isFinish = true;

  void Awake() override;
  void OnDisable() override;
  // The move to the state when it is allowed and no tween runs: the collider switched,
  // the move's tween group played forward.
  void switchState(UIState state);
  // The tween ended: the group left at 1 when open, else at 0.
  void tweenOver();

 private:
  plat::Ref<plat::ui::PlayTween> tween_;
  plat::ui::Connection tweenEnd_;
};

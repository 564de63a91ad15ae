#include "battle/screens/BattleScreenButtonEffect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Collider.h"
#include "platform/ui/tween/PlayTween.h"

namespace {

struct Move {
  BattleScreenButtonEffect::UIState from, to;
  bool colliderOn;
  int group;
};

using S = BattleScreenButtonEffect::UIState;
constexpr Move kMoves[] = {
    {S::MENU, S::MENU_OPEN, false, 1},
    {S::MENU, S::MENU_OUT, false, 0},
    {S::MENU_OPEN, S::MENU, true, 1},
    {S::MENU_OUT, S::MENU, true, 0},
};

}  // namespace

void BattleScreenButtonEffect::Awake() {
  if (auto* tween = gameObject().GetComponent<plat::ui::PlayTween>()) tween_ = plat::Ref<plat::ui::PlayTween>(*tween);
}

void BattleScreenButtonEffect::switchState(UIState state) {
  if (!isFinish) return;
  for (const Move& move : kMoves) {
    if (move.from != currentState || move.to != state) continue;
    if (auto* collider = gameObject().GetComponent<plat::ui::Collider>()) collider->setEnabled(move.colliderOn);
    currentState = state;
    isFinish = false;
    if (plat::ui::PlayTween* tween = tween_.get()) {
      tween->tweenGroup = move.group;
      tween->Play(true);
    }
    return;
  }
}

void BattleScreenButtonEffect::tweenOver() {
  isFinish = true;
  if (plat::ui::PlayTween* tween = tween_.get()) tween->tweenGroup = currentState == UIState::MENU_OPEN ? 1 : 0;
}

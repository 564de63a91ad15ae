/*
 * Moves the menu button along a table of permitted moves, one at a time. A request changes the
 * state at once, before its tween has run; tweenOver, reached from the tween's signal, from
 * OnDisable or directly, then admits the next request.
 */
#include "battle/screens/BattleScreenButtonEffect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Collider.h"
#include "platform/ui/tween/PlayTween.h"

namespace {

struct MenuMove {
  BattleScreenButtonEffect::UIState from, to;
  bool colliderOn;
  int group;
};

using MenuState = BattleScreenButtonEffect::UIState;
// No row joins MENU_OPEN and MENU_OUT, so that change takes two moves through MENU.
constexpr MenuMove kMenuMoves[] = {
    {MenuState::MENU, MenuState::MENU_OPEN, false, 1},
    {MenuState::MENU, MenuState::MENU_OUT, false, 0},
    {MenuState::MENU_OPEN, MenuState::MENU, true, 1},
    {MenuState::MENU_OUT, MenuState::MENU, true, 0},
};

}  // namespace

void BattleScreenButtonEffect::Awake() {
  auto* tween = gameObject().GetComponent<plat::ui::PlayTween>();
  if (!tween) return;
  tween_ = plat::Ref<plat::ui::PlayTween>(*tween);
  tweenEnd_ = tween->onFinished.connect([this] { tweenOver(); });
}

void BattleScreenButtonEffect::OnDisable() {
  if (!isFinish) tweenOver();
}

void BattleScreenButtonEffect::switchState(UIState state) {
  if (!isFinish) return;
  for (const MenuMove& move : kMenuMoves) {
    if (move.from != currentState || move.to != state) continue;
    if (auto* collider = gameObject().GetComponent<plat::ui::Collider>()) collider->setEnabled(move.colliderOn);
    currentState = state;
    // Cleared before Play, so a tween that finishes inside that call is not marked as running
    // again afterwards.
    isFinish = false;
    plat::ui::PlayTween* tween = tween_.get();
    if (tween) {
      tween->tweenGroup = move.group;
      tween->Play(true);
    }
    if (!tween || !tween->playing()) tweenOver();
    return;
  }
}

void BattleScreenButtonEffect::tweenOver() {
  isFinish = true;
  if (plat::ui::PlayTween* tween = tween_.get()) tween->tweenGroup = currentState == UIState::MENU_OPEN ? 1 : 0;
}

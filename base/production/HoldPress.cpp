/*
 * Condenses the current frame's touch or mouse input into one HoldPress value. ReadHoldPress
 * settles on a single screen point, and only when there is one does it ask the UI cameras what
 * lies under it.
 */
#include "base/production/HoldPress.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/UiCamera.h"
#include "ui/shell/UITopManager.h"

namespace {

bool HoldDialogShowing() {
  plat::GameObject* dialog = Corvane::UI::UITopManager::DialogObj();
  plat::GameObject* common = Corvane::UI::UITopManager::commonDialogObj();
  return (dialog && dialog->activeInHierarchy()) || (common && common->activeInHierarchy());
}

}  // namespace

HoldPress ReadHoldPress() {
  plat::Engine& engine = plat::Engine::current();
  const plat::Input& input = engine.input();
  HoldPress press;
  // Filled in before the early return, so a frame without a press reports the time and dialog
  // state too.
  press.deltaTime = engine.time().deltaTime();
  press.dialogShowing = HoldDialogShowing();
  std::optional<plat::Vector2> point;
  for (const plat::Touch& touch : input.touches()) {
    // A touch that has just ended can still be listed; counting it would prolong the hold.
    if (touch.phase == plat::TouchPhase::Ended || touch.phase == plat::TouchPhase::Canceled) continue;
    point = touch.position;
    break;
  }
  if (!point && input.GetMouseButton(0)) point = plat::ui::UiCamera::lastTouchPosition();
  press.pressed = point.has_value();
  if (!point) return press;
  press.overUi = plat::ui::UiCamera::IsOverUi(*point);
  const std::optional<plat::ui::UiHit> hit = plat::ui::UiCamera::RaycastAllCameras(*point);
  press.under = hit ? hit->object : nullptr;
  return press;
}

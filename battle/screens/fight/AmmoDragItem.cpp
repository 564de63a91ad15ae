/*
 * Drags a weapon button's icon while the button itself stays put. Start finds the icon, its
 * animator and camera and records the icon's resting place; the platform's drag callbacks then
 * show, move, hide and return it. canDrag gates the start, move and release work, but the base
 * release and end calls run regardless, so the platform's own drag state is closed.
 */
#include "battle/screens/fight/AmmoDragItem.h"

#include "battle/screens/BattleScreenHooks.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/text/Parse.h"
#include "platform/ui/UiCamera.h"

void AmmoDragItem::Start() {
  plat::GameObject* icon = gameObject().FindChild("DragIcon");
  dragIcon = icon ? plat::Ref<plat::GameObject>(*icon) : plat::Ref<plat::GameObject>();
  plat::Animator* found = icon ? icon->GetComponent<plat::Animator>() : nullptr;
  animator = found ? plat::Ref<plat::Animator>(*found) : plat::Ref<plat::Animator>();
  // Without an icon, the button's own object decides the camera.
  plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraFor(icon ? *icon : gameObject());
  uiCamera = camera ? plat::Ref<plat::ui::UiCamera>(*camera) : plat::Ref<plat::ui::UiCamera>();
  DragDropItem::Start();
  // OnDragDropEnd puts the icon back here, so this must be read before the first drag moves it.
  if (icon) originPos = icon->transform().localPosition();
  hideIcon();
}

bool AmmoDragItem::StartDragging() {
  interactable = true;
  return DragDropItem::StartDragging();
}

void AmmoDragItem::OnDragDropStart() {
  if (!canDrag()) return;
  callHook(battleScreenHooks().allowOrbitMotion, false);
  if (plat::GameObject* icon = dragIcon.get()) {
    icon->SetActive(true);
    const plat::Vector2 touch = plat::ui::UiCamera::lastTouchPosition();
    if (plat::ui::UiCamera* camera = uiCamera.get()) {
      icon->transform().setPosition(camera->ScreenToWorldPoint({touch.x, touch.y, 0.0f}));
    }
  }
  if (plat::Animator* a = animator.get()) {
    a->setEnabled(true);
    // Passing through "none" with a zero-second update means "uitest123" is entered from another
    // state on each drag.
    a->Play("none");
    a->Update(0.0f);
    a->Play("uitest123");
  }
  DragDropItem::OnDragDropStart();
}

// The icon moves, not the button.
void AmmoDragItem::OnDragDropMove(plat::Vector2 screenDelta) {
  if (!canDrag()) return;
  plat::GameObject* icon = dragIcon.get();
  const plat::ui::UiCamera* camera = uiCamera.get();
  if (!icon || !camera) return;
  // Subtracting the converted origin turns a point into a displacement: if the origin maps to (-5,
  // -3) and the delta to (-4, -3), the icon moves by (1, 0). The direction is then turned into the
  // button's local axes, as the icon is its child.
  const plat::Vector3 world =
      camera->ScreenToWorldPoint({screenDelta.x, screenDelta.y, 0.0f}) - camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  plat::Transform& t = icon->transform();
  t.setLocalPosition(t.localPosition() + transform().InverseTransformDirection(world));
}

void AmmoDragItem::OnDragDropRelease(plat::GameObject*) {
  // The platform item is put down whatever the template values say, so that it never
  // stays picked up; only the report and the icon depend on them.
  if (canDrag()) {
    hideIcon();
    const auto number = plat::text::TryParse<std::int32_t>(gameObject().name());
    // An object named "2" reports 2; a name that is not a number reports nothing.
    if (number && !plat::ui::UiCamera::IsOverUi(plat::ui::UiCamera::lastTouchPosition())) {
      callHook(battleScreenHooks().allowOrbitMotion, true);
      Messenger::Broadcast(EGameEvent::E_OnDragAndReleaseAmmo, *number);
    }
  }
  DragDropItem::OnDragDropRelease(nullptr);
}

void AmmoDragItem::OnDragDropEnd() {
  if (plat::GameObject* icon = dragIcon.get()) icon->transform().setLocalPosition(originPos);
  DragDropItem::OnDragDropEnd();
}

void AmmoDragItem::hideIcon() {
  if (plat::GameObject* icon = dragIcon.get()) icon->SetActive(false);
  if (plat::Animator* a = animator.get()) a->setEnabled(false);
}

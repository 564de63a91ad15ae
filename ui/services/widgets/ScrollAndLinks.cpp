/*
 * Shifts a scroll view's panel so that a source point lands on a target point, and opens the link
 * under a press on a label. MoveTo works in the panel's own plane and does nothing when the object
 * has no scroll view or the view has no panel. The label part hooks its listener once in Awake and
 * acts on the press down, not on the release.
 */
#include "ui/services/widgets/ScrollAndLinks.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UrlOpener.h"

plat::ui::ScrollView* UIMoveScrollView::mScrollView() {
  if (!_mScrollView) _mScrollView = gameObject().GetComponent<plat::ui::ScrollView>();
  return _mScrollView.get();
}

void UIMoveScrollView::MoveTo(const plat::Vector3& source, const plat::Vector3& target) {
  plat::ui::ScrollView* view = mScrollView();
  plat::ui::Panel* panel = view ? view->panel() : nullptr;
  if (!panel) return;
  const plat::Transform& plane = panel->transform();
  plat::Vector3 delta = plane.InverseTransformPoint(source) - plane.InverseTransformPoint(target);
  using plat::ui::Movement;
  // A custom movement counts an axis as movable when its component is not zero, whatever its size
  // or sign.
  const bool horizontal = view->movement == Movement::Horizontal || view->movement == Movement::Unrestricted ||
                          (view->movement == Movement::Custom && view->customMovement.x != 0.0f);
  const bool vertical = view->movement == Movement::Vertical || view->movement == Movement::Unrestricted ||
                        (view->movement == Movement::Custom && view->customMovement.y != 0.0f);
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  // The panel moves by -delta and its clip offset by +delta, so the clip window stays in place
  // while the content slides. At scale one, a source at x 300 and a target at x 100 give delta.x
  // 200: the panel goes 200 left and the clip offset grows by 200.
  panel->transform().setLocalPosition(panel->transform().localPosition() - plat::Vector3{delta.x, delta.y, 0.0f});
  panel->SetClipOffset(panel->clipOffset + plat::Vector2{delta.x, delta.y});
}

void UIPressChatItemTips::Awake() {
  if (mFirst) return;
  mFirst = true;
  _Listener = plat::ui::EventListener::Get(gameObject());
  lb1 = gameObject().GetComponent<plat::ui::Label>();
  _Listener->onPress = [self = plat::Ref<UIPressChatItemTips>(this)](plat::GameObject& object, bool pressed) {
    if (UIPressChatItemTips* tips = self.get()) tips->onItemPress(object, pressed);
  };
}

void UIPressChatItemTips::onItemPress(plat::GameObject&, bool pressed) {
  plat::ui::Label* label = lb1.get();
  if (!pressed || !label) return;
  const std::string url = label->GetUrlAtPosition(plat::ui::UiCamera::lastWorldPosition());
  if (!url.empty()) plat::ui::OpenUrl(url);
}

/*
 * Finds the tab's scroll view and tween, and starts and stops the model's listening with show and
 * hide. Awake has to run first, because ShowMySelf and HideMySelf use the model without a check.
 */
#include "social/corps/CorpsMemberPanel.h"

#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"

void CorpsMemberPanel::Awake() {
  plat::GameObject& root = gameObject();
  memberScroll = plat::FindChildComponent<plat::ui::ScrollView>(root, "MemberList");
  memberTween = plat::FindChildComponent<plat::ui::PlayTween>(root, "MemberList/Grid");
  model = std::make_shared<CorpsMemberPanel_Model>(plat::Ref<CorpsMemberPanel>(this));
  initContext(model);
}

void CorpsMemberPanel::OnDestroy() {
  if (model) model->RemoveListener();
}

void CorpsMemberPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  ++shows;
  model->AddListener();
  model->RefreshMemberList();
  // RefreshMemberList resets the scroll too, but it returns early without a corps record, and this
  // line covers that case.
  if (plat::ui::ScrollView* scroll = memberScroll.get()) scroll->ResetPosition();
  if (plat::ui::PlayTween* tween = memberTween.get()) tween->Play(true);
  UISubInterface::ShowMySelf({});
}

void CorpsMemberPanel::HideMySelf() {
  if (!CanHide()) return;
  ++hides;
  model->RemoveListener();
  UISubInterface::HideMySelf();
}

void CorpsMemberPanel::ManulClear() {
  ++clears;
  if (model) model->MemberList.clear();
}

/*
 * Connects the tech tab's widgets and its show and hide steps to the model. Awake must run first,
 * since showing and hiding do nothing without the model.
 */
#include "social/corps/CorpsTechPanel.h"

#include "platform/core/ChildComponent.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/corps/CorpsManager.h"

void CorpsTechPanel::Awake() {
  plat::GameObject& root = gameObject();
  personTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(root, "techList/techGrid"));
  mapTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(root, "SLGtechList/techGrid"));
  plat::GameObject* button = root.FindChild("DetailPanel_UP/UpgradePanel/UpgradeButton");
  upgradeButton = button ? plat::Ref<plat::GameObject>(*button) : plat::Ref<plat::GameObject>();
  model = std::make_shared<CorpsTechPanel_Model>(*this);
  initContext(model);
}

void CorpsTechPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!model || !CanShow()) return;
  ++shows;
  // Listening starts before the buff times are requested, so the model is already there to hear
  // the answer.
  model->AddListener();
  CorpsManager::GetTechLastedTime();
  model->PersonTechClick();
}

void CorpsTechPanel::HideMySelf() {
  if (!model || !CanHide()) return;
  ++hides;
  // From here on the model hears no events; the next show subscribes again and asks for fresh
  // times.
  model->RemoveListener();
}

void CorpsTechPanel::ManulClear() {
  ++clears;
  if (model) model->ManulClear();
}

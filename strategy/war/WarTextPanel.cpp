/*
 * Opens the panel, leads back from it and finds its widgets, which show and contentHeight read
 * through refs that may be empty.
 */
#include "strategy/war/WarTextPanel.h"

#include "fleet/screen/PanelParts.h"
#include "platform/core/ChildComponent.h"
#include "ui/shell/UIManager.h"

void WarTextPanel::show(const Corvane::UI::UIArgs&) {
  fleet_screen::ShowStatusBar(false);
  beforeOpening();
  // Without a tween the panel still opens, only unanimated. It plays before the base class shows
  // the panel, and beforeOpening has finished by then.
  if (plat::ui::PlayTween* tween = playTween.get()) tween->Play(true);
  UIInterface::show({});
}

void WarTextPanel::back() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}

void WarTextPanel::findWidgets() {
  plat::GameObject& root = gameObject();
  content = plat::Ref<plat::ui::Label>(plat::FindChildComponent<plat::ui::Label>(root, kContentPath));
  line = plat::Ref<plat::ui::Sprite>(plat::FindChildComponent<plat::ui::Sprite>(root, kLinePath));
  playTween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
}

int WarTextPanel::contentHeight() const {
  const plat::ui::Label* label = content.get();
  return label ? label->height : 0;
}

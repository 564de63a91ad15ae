/*
 * RefreshBaseUI and contextBind can run in either order. Until an adapter is held, a refresh only
 * parks its value and text in the two origin fields, and binding copies them into the widgets it
 * finds; after that, refreshes write to the widgets directly.
 */
#include "base/buildings/MissleBaseBehaviour.h"

#include <optional>

#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/text/Parse.h"

void MissleBaseBehaviour::Awake() {
  index_ = plat::text::TryParse<std::int32_t>(gameObject().name()).value_or(0);
}

void MissleBaseBehaviour::contextBind(DUIAdapter& adapter) {
  dui = plat::Ref<DUIAdapter>(adapter);
  if (plat::GameObject* label = adapter.uiObj.get()) {
    time = plat::Ref<plat::ui::Label>(plat::FindChildComponent<plat::ui::Label>(*label, "Label"));
    slider = plat::Ref<plat::ui::ProgressBar>(label->GetComponentInChildren<plat::ui::ProgressBar>(true));
  }
  if (plat::ui::Label* text = time.get()) text->text = _origintext;
  if (plat::ui::ProgressBar* bar = slider.get()) bar->setValue(_originSlider);
  // The label stays hidden even if a kept value is above 0; the next RefreshBaseUI call decides
  // whether it shows.
  adapter.IsVisiable(false);
}

void MissleBaseBehaviour::RefreshBaseUI(float value, const std::string& timeText, bool over) {
  DUIAdapter* adapter = dui.get();
  if (!adapter) {
    _originSlider = value;
    _origintext = timeText;
    return;
  }
  // Only the visibility changes here, so the slider and the text keep their last content while
  // hidden.
  if (value <= 0.0f || over) {
    adapter->IsVisiable(false);
    return;
  }
  if (plat::GameObject* label = adapter->uiObj.get(); label && !label->activeSelf()) label->SetActive(true);
  adapter->IsVisiable(true);
  if (plat::ui::ProgressBar* bar = slider.get()) bar->setValue(value);
  if (plat::ui::Label* text = time.get()) text->text = timeText;
}

bool MissleBaseBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  if (method != "contextBind") return false;
  contextBind(adapter);
  return true;
}

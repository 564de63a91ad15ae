#include "social/corps/AllocateRes_View.h"

#include <string>

#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIArgs.h"

void AllocateRes_View::Awake() {
  model = std::make_shared<AllocateRes_Model>(*this);
  initContext(model);
  plat::GameObject& root = gameObject();
  tween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  slider = plat::Ref<plat::ui::Slider>(plat::FindChildComponent<plat::ui::Slider>(root, "SliderBar"));
  input = plat::Ref<plat::ui::TextInput>(plat::FindChildComponent<plat::ui::TextInput>(root, "MineralBg"));
  // The widgets are children of this pop-up and go with it; the listeners still
  // check the pop-up through a handle.
  const plat::Ref<AllocateRes_View> self(*this);
  if (plat::ui::Slider* bar = slider.get()) {
    bar->gameObject().SetActive(false);
    auto moved = [self](float value) {
      if (AllocateRes_View* view = self.get()) view->AllocateChange(value);
    };
    sliderChanged_ = bar->onChange.connect(moved);
    sliderDropped_ = bar->onDragFinished.connect(moved);
  }
  if (plat::ui::TextInput* field = input.get()) {
    field->onSelect = [self](bool selected) {
      if (AllocateRes_View* view = self.get()) view->OnFinish(selected);
    };
  }
}

void AllocateRes_View::show(const Corvane::UI::UIArgs& args) {
  if (model && args.size() >= 3) {
    const std::string* name = Corvane::UI::ArgAt<std::string>(args, 0);
    const std::string* icon = Corvane::UI::ArgAt<std::string>(args, 1);
    const std::string* userId = Corvane::UI::ArgAt<std::string>(args, 2);
    model->ShowAllocate(name ? *name : std::string(), icon ? *icon : std::string(), userId ? *userId : std::string());
  }
  UIInterface::show({});
}

void AllocateRes_View::AllocateChange(float value) {
  if (!model || model->writingPercent()) return;
  model->MineralAllocatePercentProperty.set(value);
  model->AllocateChange();
}

void AllocateRes_View::OnFinish(bool selected) {
  if (!model) return;
  const plat::ui::TextInput* field = input.get();
  model->OnFinish(selected, field ? field->value() : std::string());
}

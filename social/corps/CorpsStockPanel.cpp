/*
 * Connects the stock tab's sliders and input to its model. Awake looks up the widgets by path,
 * creates the model, binds it and then attaches the widget listeners, which pass values on to the
 * model. Each show subscribes the model to game events and refills it from the corps record, and
 * each hide drops those subscriptions. The widget connections are made once and last across shows.
 */
#include "social/corps/CorpsStockPanel.h"

#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextInput.h"

void CorpsStockPanel::Awake() {
  plat::GameObject& root = gameObject();
  taxSlider = plat::Ref<plat::ui::Slider>(plat::FindChildComponent<plat::ui::Slider>(root, "TaxBox/SliderBar"));
  donateSlider =
      plat::Ref<plat::ui::Slider>(plat::FindChildComponent<plat::ui::Slider>(root, "donateMineral/SliderBar"));
  if (plat::GameObject* box = root.FindChild("donateMineral")) donateBox = plat::Ref<plat::GameObject>(*box);
  donateInput =
      plat::Ref<plat::ui::TextInput>(plat::FindChildComponent<plat::ui::TextInput>(root, "donateMineral/Border"));
  model = std::make_shared<CorpsStockPanel_Model>(*this);
  initContext(model);
  // The widgets are children of this tab and go with it; the listeners still
  // check the tab through a handle.
  const plat::Ref<CorpsStockPanel> self(*this);
  // Turns a model method into a slider listener. Tab and model are looked up at each call, so an
  // event arriving after either is gone does nothing.
  auto onModel = [self](auto step) {
    return [self, step](float value) {
      if (CorpsStockPanel* tab = self.get(); tab && tab->model) ((*tab->model).*step)(value);
    };
  };
  if (plat::ui::Slider* slider = taxSlider.get()) {
    taxChanged_ = slider->onChange.connect(onModel(&CorpsStockPanel_Model::OnChangeTax));
    taxDropped_ = slider->onDragFinished.connect(onModel(&CorpsStockPanel_Model::OnChangeTaxEnd));
  }
  if (plat::ui::Slider* slider = donateSlider.get()) {
    donateChanged_ = slider->onChange.connect(onModel(&CorpsStockPanel_Model::MineralSliderDonateChange));
    // Dragging and letting go run the same step, since a donation is sent only after its
    // confirmation. The tax slider differs: letting go is what sends the ratio.
    donateDropped_ = slider->onDragFinished.connect(onModel(&CorpsStockPanel_Model::MineralSliderDonateChange));
  }
  if (plat::ui::TextInput* input = donateInput.get()) {
    // The same callback serves gaining and losing focus; the text is read from the input at that
    // moment.
    input->onSelect = [self](bool selected) {
      CorpsStockPanel* tab = self.get();
      const plat::ui::TextInput* typed = tab ? tab->donateInput.get() : nullptr;
      if (tab && tab->model) tab->model->OnMineralDonateChange(selected, typed ? typed->value() : std::string());
    };
  }
}

void CorpsStockPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!model || !CanShow()) return;
  ++shows;
  if (plat::ui::Slider* slider = taxSlider.get()) slider->gameObject().SetActive(true);
  // Subscribing comes before the fill. The fill also ends the state in which the model ignores
  // slider changes, which holds from its construction until the first show.
  model->AddListener();
  model->InitDonateTaxSlider();
}

void CorpsStockPanel::HideMySelf() {
  if (!model || !CanHide()) return;
  ++hides;
  model->RemoveListener();
}

#pragma once
// The corps stock tab of the corps main screen: the tax slider, the donation
// slider and input, filled from the corps record on every show.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "social/corps/CorpsStockPanel_Model.h"
#include "social/corps/CorpsTabPanel.h"

namespace plat {
class GameObject;
}
namespace plat::ui {
class Slider;
class TextInput;
}  // namespace plat::ui

class CorpsStockPanel : public CorpsTabPanel {
 public:
  CorpsStockPanel() = default;
  CorpsStockPanel(const CorpsStockPanel& other) : CorpsTabPanel(other) {}

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  std::shared_ptr<CorpsStockPanel_Model> model;
  plat::Ref<plat::ui::Slider> taxSlider;
  plat::Ref<plat::ui::Slider> donateSlider;
  plat::Ref<plat::GameObject> donateBox;
  plat::Ref<plat::ui::TextInput> donateInput;

 private:
  plat::ui::Connection taxChanged_;
  plat::ui::Connection taxDropped_;
  plat::ui::Connection donateChanged_;
  plat::ui::Connection donateDropped_;
};

#pragma once
// The corps contribution store tab of the corps main screen: asks for the goods
// on every show, lists them, counts down to the store's next refresh with the
// routine "RefreshTime" (which runs on while the tab is hidden: a hidden tab
// keeps its object active) and holds the exchange page's quantity input.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Event.h"
#include "social/corps/CorpsContributionStore_Model.h"
#include "social/corps/CorpsTabPanel.h"

namespace plat::ui {
class TextInput;
}

class CorpsContributionStore : public CorpsTabPanel {
 public:
  CorpsContributionStore() = default;
  CorpsContributionStore(const CorpsContributionStore& other) : CorpsTabPanel(other) {}

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  // Empties the goods cells.
  void ManulClear() override;

  // Restarts the countdown with the seconds to the next refresh.
  void StartRefreNextTime(std::int32_t seconds);
  // Writes the quantity input's text (nothing without the input).
  void SetInputText(const std::string& text);

  std::shared_ptr<CorpsContributionStore_Model> model;
  plat::Ref<plat::ui::TextInput> countInput;

 private:
  plat::ui::Connection countTyped_;
};

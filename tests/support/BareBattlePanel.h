#pragma once
// The in-battle display as the battle screen sees it: a sub-panel that only shows and
// hides, whose full hide clears its piloting flag, as the display's own hide does.
#include <memory>

#include "battle/screens/BattlePanelBase.h"
#include "ui/shell/UIModel.h"

namespace testing_support {

class BareBattlePanel : public BattlePanelBase {
 public:
  BareBattlePanel() = default;
  BareBattlePanel(const BareBattlePanel& other) : BattlePanelBase(other) {}
  void Awake() override { initContext(std::make_shared<Corvane::UI::UIModel>()); }
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs&) override { CanShow(); }
  void HideMySelf() override {
    if (CanHide()) driveShippanel = false;
  }
  bool shown() const { return context && context->UIState(); }
};

}  // namespace testing_support

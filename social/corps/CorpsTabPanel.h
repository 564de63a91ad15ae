#pragma once
// The common base of the corps main screen tabs: a sub-panel with a model of
// its own that acts only on a change from hidden to shown (ShowMySelf) or from
// shown to hidden (HideMySelf), and counts what it was asked, so the host's
// tab switching can be followed. Each tab overrides these and fills its own
// values.
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class CorpsTabPanel : public UISubInterface {
 public:
  void Awake() override;
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  // Releases the tab's data.
  void ManulClear() override { ++clears; }

  bool shown() const { return context && context->UIState(); }

  // Changes from hidden to shown, from shown to hidden, and releases.
  int shows = 0;
  int hides = 0;
  int clears = 0;

 protected:
  CorpsTabPanel() = default;
  CorpsTabPanel(const CorpsTabPanel& other) : UISubInterface(other) {}
};

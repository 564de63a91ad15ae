#pragma once
// The box-draw sub-panel of the blueprint screen ("Layout/ExtractBlueMap"): what the
// screen shows, hides and resets. Main thread only.
#include <memory>

#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ExtractPanel;

class ExtractPanel_Model : public Corvane::UI::UIModel {
 public:
  explicit ExtractPanel_Model(plat::Ref<ExtractPanel> view) : m_view(std::move(view)) {}

  plat::Ref<ExtractPanel> m_view;

  void SetDefaultValue() {}
};

class ExtractPanel : public UISubInterface {
 public:
  ExtractPanel() = default;
  ExtractPanel(const ExtractPanel& other) : UISubInterface(other) {}

  void Awake() override;
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  std::shared_ptr<ExtractPanel_Model> m_model;
};

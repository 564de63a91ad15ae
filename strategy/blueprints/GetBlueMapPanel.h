#pragma once
// The card collection sub-panel of the blueprint screen ("Layout/BlueMapContext"):
// what the screen reads and sets on it: the selected ship, whether a mode switch is
// allowed (false while its sale mode is on) and the owned blueprints by ship type.
// Main thread only.
#include <memory>

#include "base/blueprints/BlueMapManager.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class GetBlueMapPanel;
class Ship;

class GetBlueMapPanel_Model : public Corvane::UI::UIModel {
 public:
  explicit GetBlueMapPanel_Model(plat::Ref<GetBlueMapPanel> view) : m_view(std::move(view)) {}

  plat::Ref<GetBlueMapPanel> m_view;
  std::shared_ptr<Ship> selectShip;
  bool canTran = true;

  // The owned blueprints by ship type as the panel holds them.
  const BlueMapManager::OwnedMap* allBlueMap() const;
  // Back to the state of a first show: sale mode off.
  void SetDefaultVaule();
};

class GetBlueMapPanel : public UISubInterface {
 public:
  GetBlueMapPanel() = default;
  GetBlueMapPanel(const GetBlueMapPanel& other) : UISubInterface(other) {}

  void Awake() override;
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  std::shared_ptr<GetBlueMapPanel_Model> m_model;
};

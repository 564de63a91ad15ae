#pragma once
// The look-over of another player's colonize ship (sub-panel "Layout/ColonizeShip" of
// the battle screen): the owner, the ship's type and level, the units' info labels
// toggled, and the way back to the owner's profile. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ColonizeShipView;

class ColonizeShipView_Model : public Corvane::UI::UIModel {
 public:
  explicit ColonizeShipView_Model(plat::Ref<ColonizeShipView> view);

  plat::Ref<ColonizeShipView> m_view;
  plat::bind::Property<std::int32_t> ColonizeTypeProperty{0};
  plat::bind::Property<std::string> ColonizeLevelProperty;
  plat::bind::Property<std::string> DefendNameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> CorpsProperty;

  // The five values from the defender and the ship's type and level.
  void RefreshBattleInfo(std::int32_t type, std::int32_t level);
  void SwitchShowDefendInfo();
  // Scene cleared, the screens back to the station, the profile asked for again.
  void BackView();
};

class ColonizeShipView : public UISubInterface {
 public:
  ColonizeShipView() = default;
  ColonizeShipView(const ColonizeShipView& other) : UISubInterface(other) {}

  std::shared_ptr<ColonizeShipView_Model> m_model;

  void Awake() override;
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  static void Register();
};

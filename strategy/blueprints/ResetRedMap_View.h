#pragma once
// The red reset and exchange panel (ResetRedMap, 80), one page each: a red reset, an
// exchange of several red blueprints for one of a chosen ship type, a skill reset and
// an attribute re-roll. Prices and counts come from the manager's RestMapInfo; the
// coin checks are hints and the replies change the blueprints. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "strategy/blueprints/BlueMapListItem.h"
#include "strategy/blueprints/BlueMapShipItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Blueprint;
class ResetRedMap_View;
struct RestMapInfo;

class ResetRedMap_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Page_Reset = 1, Page_Replace = 2, Page_ResetSkill = 3, Page_ReplaceAttr = 4;

  explicit ResetRedMap_Model(plat::Ref<ResetRedMap_View> view);

  plat::Ref<ResetRedMap_View> m_view;
  std::vector<std::int32_t> choosedList;
  std::shared_ptr<Blueprint> m_bluePrint;

  plat::bind::Property<std::int32_t> PageIndexProperty{Page_Reset};
  plat::bind::ObservableList<BlueMapListItem> MapList;
  plat::bind::Property<bool> ShowNotMapProperty{false};
  plat::bind::Property<std::string> ResetCostNameProperty;
  plat::bind::Property<std::string> BlueprintDisplaceCoinProperty;
  plat::bind::Property<std::string> CostTypeIconProperty;
  plat::bind::Property<std::string> ResetTips1Property, ResetTips2Property, ResetTips3Property;
  plat::bind::Property<std::string> TipsProperty;
  plat::bind::Property<std::string> ChooseCountProperty;
  plat::bind::Property<bool> ShowShipListProperty{false};
  plat::bind::ObservableList<BlueMapShipItem> ReplaceShipList;

  std::int32_t PageIndex() const { return PageIndexProperty.get(); }
  BlueMapShipItem* lastBlueMapShipSelecte() const { return target_.get(); }
  // Switches the previous target's toggle off and the new one's on.
  void lastBlueMapShipSelecte(std::shared_ptr<BlueMapShipItem> target);

  // Page tabs: set and refresh, also the current page.
  void ChooseResetMap() { showPage(Page_Reset); }
  void ChooseReplace() { showPage(Page_Replace); }
  void ChooseSkillReset() { showPage(Page_ResetSkill); }
  void ChooseAttrReset() { showPage(Page_ReplaceAttr); }
  void GotoReset();
  void GotoReplace();
  void Replace();
  void SureReplace();
  void CancelReplace();

  void RefreshPage();
  void RefreshRedMapList();
  void CHOOSE_REPLACE_RED_MAP(const std::shared_ptr<Blueprint>& blueprint, std::int32_t uid, bool chosen, bool exchange);
  void OnSelectShipType();
  void RefreshCoin(std::int32_t page, std::int32_t count);

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 private:
  void showPage(std::int32_t page);
  void setChooseCount();
  const RestMapInfo& info() const;
  std::shared_ptr<BlueMapShipItem> target_;
  plat::bind::Subscription selection_;
  std::vector<Messenger::Subscription> subscriptions_;
};

class ResetRedMap_View : public Corvane::UI::UIInterface {
 public:
  ResetRedMap_View() = default;
  ResetRedMap_View(const ResetRedMap_View& other) : UIInterface(other) {}

  std::shared_ptr<ResetRedMap_Model> m_model;
  plat::Ref<plat::ui::ScrollView> m_scrollView;
  plat::Ref<plat::ui::Panel> scrollPanel;
  plat::Ref<plat::GameObject> layout;
  plat::Ref<plat::ui::Widget> topTip;

  void Awake() override;
  void OnDestroy() override;
  // Listeners, then page 1.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
  // The list's clipping panel and the top tip, when the device asks for anchors.
  void SetAnchors();
};

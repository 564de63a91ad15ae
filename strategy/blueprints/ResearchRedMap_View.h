#pragma once
// The red research panel (ResearchRedMap, 106): raises one red blueprint's research
// level by consuming one or two other red blueprints of its ship type, and on a
// second page takes back the research of gold ones. It reads the manager's owned
// lists and research rows and never changes a blueprint itself: the replies do.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "strategy/blueprints/BlueMapListItem.h"
#include "strategy/blueprints/BlueprintResearchListItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ResearchRedMap_View;

class ResearchRedMap_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Page_None = 0, Page_Research = 1, Page_Reset = 2;

  explicit ResearchRedMap_Model(plat::Ref<ResearchRedMap_View> view);

  plat::Ref<ResearchRedMap_View> m_view;
  // The cards of the blueprint under research and of the two consume slots; the template
  // binds their members through these ("mainBlueMap.Icon").
  plat::bind::Property<std::shared_ptr<BlueMapListItem>> mainBlueMap{std::make_shared<BlueMapListItem>()};
  plat::bind::Property<std::shared_ptr<BlueMapListItem>> blueMapCost{std::make_shared<BlueMapListItem>()};
  plat::bind::Property<std::shared_ptr<BlueMapListItem>> blueMapCost2{std::make_shared<BlueMapListItem>()};
  std::shared_ptr<Blueprint> curResearchBlueprint;
  std::shared_ptr<Blueprint> curCostBlueprint;
  std::shared_ptr<Blueprint> curCostBlueprint2;
  std::shared_ptr<BlueMapListItem> lastSelectedBlueMapItem;
  std::int32_t costMap = 1;
  std::int32_t addCostIndex = 1;

  plat::bind::Property<std::int32_t> UCostProperty{0};
  plat::bind::Property<bool> ShowMaxProperty{false};
  plat::bind::Property<bool> NoMapProperty{false};
  plat::bind::Property<bool> ShowAddMapProperty{false};
  plat::bind::Property<std::int32_t> PageIndexProperty{Page_None};
  plat::bind::Property<std::string> TipsProperty;
  plat::bind::ObservableList<BlueMapListItem> MapList;
  plat::bind::ObservableList<BlueprintResearchListItem> BlueprintResearchList;
  plat::bind::ObservableList<BlueMapListItem> ResetMapList;

  std::int32_t PageIndex() const { return PageIndexProperty.get(); }
  bool ShowAddMap() const { return ShowAddMapProperty.get(); }

  // Commands.
  void ToResearch() { toPage(Page_Research); }
  void ToReset() { toPage(Page_Reset); }
  void Research();
  void Reset();
  void AddCostBlueMap() { RefreshAddMapPanel(1); }
  void AddCostBlueMap2() { RefreshAddMapPanel(2); }
  void ChooseMap();
  void CloseChooseMap();

  // Gold, unfitted blueprints of every type (the reset page).
  BlueMapManager::BlueprintList GetBlueprintList() const;
  // What may be consumed for the blueprint under research.
  BlueMapManager::BlueprintList GetBlueprintList(std::int16_t shipType) const;
  static void RefreshList(const BlueMapManager::BlueprintList& blueprints, plat::bind::ObservableList<BlueMapListItem>& cards);
  void RefreshBlueprintResearchList();
  void RefreshPage();
  void ChooseRedMap(BlueMapListItem* item);
  void RefreshAddMapPanel(std::int32_t slot);
  void ResearchBlueMap_Rsp();
  void ResetResearchBlueMap_Rsp();
  // Everything shown dropped (the panel left through back).
  void Empty();

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 private:
  void toPage(std::int32_t page);
  std::vector<Messenger::Subscription> subscriptions_;
};

class ResearchRedMap_View : public Corvane::UI::UIInterface {
 public:
  ResearchRedMap_View() = default;
  ResearchRedMap_View(const ResearchRedMap_View& other) : UIInterface(other) {}

  std::shared_ptr<ResearchRedMap_Model> m_model;
  bool clearOnHide = false;
  Corvane::UI::UIArgs recordArgs;
  plat::Ref<plat::ui::ScrollView> m_scrollView;
  plat::Ref<plat::ui::Panel> scrollPanel;
  plat::Ref<plat::GameObject> layout;
  plat::Ref<plat::ui::Widget> topTip;
  plat::Ref<plat::GameObject> blueMapCost2;
  plat::Ref<plat::ui::Grid> blueMapCostGrid;
  plat::Ref<plat::ui::ScrollView> addCostScrollView;

  void Awake() override;
  void OnDestroy() override;
  // The blueprint to research; none: the one shown last.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // The open choice overlay confirms; otherwise back to the blueprint screen on the ship type.
  void back() override;
  void Clear() override {}
  // The reset list's clipping panel and the top tip, when the device asks for anchors.
  void SetAnchors();
  // Waits one frame, so the refilled overlay list is laid out, then returns its scroll view to the start.
  plat::Routine ResetPosition();
};

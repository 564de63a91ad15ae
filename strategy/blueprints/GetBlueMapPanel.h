#pragma once
// The card panel of the blueprint screen ("Layout/BlueMapContext"): the owned
// blueprints of the selected ship type as cards sorted by grade, the equip of one of
// them, the new marks, and the sale mode (marks by card or by grade filter, a running
// dark matter total). It keeps no blueprint data of its own: its lists are the
// manager's, changed through the manager's operations. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "core/Messenger.h"
#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"
#include "strategy/blueprints/BlueMapItem.h"
#include "strategy/blueprints/DestroyColorItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class GetBlueMapPanel;
class Ship;

class GetBlueMapPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t canRemoveType = 5;
  static constexpr float kEquipUnlockSeconds = 2.0f;

  explicit GetBlueMapPanel_Model(plat::Ref<GetBlueMapPanel> view);

  plat::Ref<GetBlueMapPanel> m_view;
  std::shared_ptr<Ship> selectShip;
  std::int32_t currentPage = 0;
  std::int32_t allPage = 0;
  bool hasOperator = true;
  std::int32_t newBlueprint = 0;
  BlueMapManager::BlueprintList currPageData;
  // Sale.
  std::int32_t selledDarkmatter = 0;
  bool canTran = true;
  BlueMapManager::BlueprintList sellEdBluemap;

  plat::bind::ObservableList<BlueMapItem> BlueMapList;
  plat::bind::Property<std::string> PageProperty;
  // Grey until the page count is first worked out: there is no other page yet.
  plat::bind::Property<std::string> NextPageColorProperty{"#999999"};
  plat::bind::Property<std::string> PrePageColorProperty{"#999999"};
  plat::bind::Property<bool> ShowBottomProperty{false};
  plat::bind::Property<bool> HasNewBlueprintProperty{false};
  plat::bind::ObservableList<DestroyColorItem> DestroyColorList;
  plat::bind::Property<std::string> SelledDarkMatterProperty;
  plat::bind::Property<bool> ShowSellProperty{false};

  bool ShowBottom() const { return ShowBottomProperty.get(); }
  bool ShowSell() const { return ShowSellProperty.get(); }
  const std::string& Page() const { return PageProperty.get(); }
  const std::string& SelledDarkMatter() const { return SelledDarkMatterProperty.get(); }

  // The manager's owned blueprints by ship type, none without a manager.
  const BlueMapManager::OwnedMap* allBlueMap() const;
  // The filter last used; setting one flips its Toggle.
  DestroyColorItem* lastDesColorSelected() const { return lastDesColorSelected_; }
  void lastDesColorSelected(DestroyColorItem* filter);

  // Sale mode off and cleared, the default ship when none is set; the cards are
  // refreshed unless the caller refreshes them next (a second refresh would take
  // the new marks off before anyone saw them).
  void SetDefaultVaule(bool refreshCards = true);
  // The equip's pending unlock dropped (the panel is going).
  void StopTimers() { unlockLater_.cancel(); }

  // Cards.
  void RefreshBlueMap();
  void RefreshBlueMap(const std::shared_ptr<Ship>& ship);
  // After a change of sale marks alone: as RefreshBlueMap, but cards that already
  // show the sorted list in order only take their marks again.
  void RefreshSaleMarks();
  // The scroll view back at its start and the grid laid out again.
  void ResetScroll();
  void InitBlueMapItem();
  void SortBlueprint();
  void AddBlueMap(const std::shared_ptr<Blueprint>& blueprint);
  void HasNewBlueprintFun();
  void SeeNewBlueprint();

  // Pages.
  void RefreshCurrPageData();
  void GetCurrPageLength();
  void RefreshPage();
  void NextPageClick();
  void PrePageClick();

  // Equip.
  void OnEquipBluemap(std::int32_t position);
  void EquipedBlueprint(std::int32_t uid);
  void SortBlueprintWhenEquiped(std::int32_t uid);
  // A refused equip: the marks back as the manager holds them, the screen freed.
  void EquipRefused();

  // Sale (GetBlueMapSale.cpp).
  void Sell();
  void SureSell();
  void RefreshDesSelectColor();
  void SelectDesColor(std::int32_t grade) { OnSelectDesColorChange(grade); }
  void OnSelectDesColorChange(std::int32_t grade);
  void RefreshSelledDarkmatter();
  void AddSell(std::int32_t value, std::int32_t uid);
  void CanelSell(std::int32_t value);
  void Blueprint_Cancel_Sell(std::int32_t uid);
  void CanelAllSell();
  void SellSuccess();

  void AddListener();
  void RemoveListener();

 private:
  std::int16_t shownType() const;
  const BlueMapManager::BlueprintList* shownList() const;
  void takeDefaultShip();
  void fillCard(BlueMapItem& card, const std::shared_ptr<Blueprint>& blueprint, std::size_t position);
  // The cards show the shown list, sorted, in order, none of it new: a full fill would change only marks.
  bool cardsShowSortedList(const std::vector<std::shared_ptr<BlueMapItem>>& cards) const;
  void giveEquipBack();
  void setSelledText();
  void leaveSaleMode();

  DestroyColorItem* lastDesColorSelected_ = nullptr;
  PendingDelay unlockLater_;
  std::vector<Messenger::Subscription> subscriptions_;
};

class GetBlueMapPanel : public UISubInterface {
 public:
  GetBlueMapPanel() = default;
  GetBlueMapPanel(const GetBlueMapPanel& other) : UISubInterface(other) {}

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  void back() override;
  // Once while hidden: tween, new marks, the ship's button, reset, listeners, cards.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once while shown: listeners removed, reset.
  void HideMySelf() override;

  std::shared_ptr<GetBlueMapPanel_Model> m_model;
  plat::Ref<plat::ui::PlayTween> tween;
  plat::Ref<plat::ui::ScrollView> scrollView;
  plat::Ref<plat::ui::Grid> uIGrid;
};

#pragma once
// The model of the blueprint screen (panel BlueMap, 60): the ship list, the three
// modes (draw, equip, shop), the new-blueprint marks (kept by the manager by ship
// type), the dark matter and the sale confirmation. It holds no blueprint data of
// its own. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/blueprints/BlueMapShipButton.h"
#include "ui/shell/UIModel.h"

class Blueprint;
class BlueMap_View;

class BlueMap_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Tab_Extrace = 1, Tab_Equipt = 2, Tab_Buy = 3;

  explicit BlueMap_Model(plat::Ref<BlueMap_View> view);

  plat::Ref<BlueMap_View> m_view;
  std::int32_t darkmatter = 0;
  std::int32_t selledDarkmatter = 0;
  bool sellOneBp = false;
  bool canTurn = true;
  std::int32_t shipIndex = 0;
  std::vector<std::int32_t> sids;
  plat::bind::ObservableList<BlueMapShipButton> ShipList;

  plat::bind::Property<std::string> DarkMatterNumProperty;
  plat::bind::Property<bool> ShowDarkMatterProperty{false};
  plat::bind::Property<std::int32_t> TabIndexProperty{0};
  plat::bind::Property<bool> ShowShipListProperty{false};
  plat::bind::Property<bool> ShowBGProperty{false};
  plat::bind::Property<bool> CanFreeExtractProperty{false};
  plat::bind::Property<bool> HasNewBlueprintProperty{false};
  plat::bind::Property<bool> ShowPopSellProperty{false};
  plat::bind::Property<std::string> SelledDarkMatterProperty;
  plat::bind::Property<bool> ShowInfoPanelProperty{false};

  std::int32_t TabIndex() const { return TabIndexProperty.get(); }
  bool HasNewBlueprint() const { return HasNewBlueprintProperty.get(); }
  bool ShowPopSell() const { return ShowPopSellProperty.get(); }
  const std::string& DarkMatterNum() const { return DarkMatterNumProperty.get(); }
  const std::string& SelledDarkMatter() const { return SelledDarkMatterProperty.get(); }

  // Ship list: built once from the shipyard's ships by sortid, then refreshed in place.
  void InitShipList();
  void RefreshShipList();
  void SelectShip(std::int32_t index);
  void SelectShipWithType(std::int8_t shipType);
  void SetButtonSelected(std::int32_t shipType);

  // Mode switches; each refused while !canTurn, draw and shop also while the card
  // panel is in its sale mode.
  void ChooseExtract();
  void ChooseEquipt();
  void ChooseBuy();
  void LockView(bool canSwitch) { canTurn = canSwitch; }
  void LockShip(bool canSelect);
  void CanExtract(bool free) { CanFreeExtractProperty.set(free); }

  // New marks.
  void HasNewBlueprintFun(std::int16_t shipType);
  void SeeTheNewBp(std::int16_t shipType);
  void DeleteTheNewBp();
  void RefreshHasNewBpShip();

  // Sale.
  void ShowPopSellPanel(std::int32_t value);
  void SellOneBlueprint(std::int32_t uid);
  void SellBlueMap(std::int32_t total);
  void SureSellBlueprint();
  void HidePopSell();
  void Blueprint_Cancel_Sell() { sids.clear(); }
  void BlueMapSellSucess(bool sold);

  void RefreshDarkMatterNum();
  void ShowInfo(const std::shared_ptr<Blueprint>& blueprint);

  // Heard while the screen is shown.
  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 private:
  // Sets canSingleSell on every blueprint the card panel holds; with collect, the
  // uids of those marked for sale go to sids.
  void releaseCards(bool collect);
  std::vector<Messenger::Subscription> subscriptions_;
};

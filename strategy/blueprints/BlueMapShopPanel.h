#pragma once
// The blueprint shop, the third mode of the blueprint screen ("Layout/BlueMapShop"):
// five slots offering the first five affordable blueprint rows of the selected ship
// type in table order, bought for dark matter after a confirmation. Each slot buys
// its own row at the price it shows. The dark matter check is a hint: the server's
// reply changes the dark matter. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "strategy/blueprints/BlueMapShopItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Blueprint;
class BlueMapShopPanel;
class Ship;

class BlueMapShopPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::size_t kSlots = 5;

  explicit BlueMapShopPanel_Model(plat::Ref<BlueMapShopPanel> view);

  plat::Ref<BlueMapShopPanel> m_view;
  std::shared_ptr<Ship> selectShip;
  std::int32_t darkmatter = 0;
  plat::bind::ObservableList<BlueMapShopItem> ShopList;

  // The five slots, once.
  void InitBlueMapShopItem();
  // Fills the slots for selectShip (the shipyard's first ship when none is set).
  void RefreshShopItem();
  void RefreshShopItem(const std::shared_ptr<Ship>& ship);
  // Too little dark matter warns and refuses; otherwise the confirmation sends the buy.
  void BuyBlueprint(std::int32_t sid, std::int32_t price);
  // The reveal of the bought blueprint, its ship type marked and the ship list refreshed.
  void BuyBlueprintSuccess(const std::shared_ptr<Blueprint>& bought);

  // Heard while the shop is shown.
  void AddListener();
  void RemoveListener();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

class BlueMapShopPanel : public UISubInterface {
 public:
  BlueMapShopPanel() = default;
  BlueMapShopPanel(const BlueMapShopPanel& other) : UISubInterface(other) {}

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  void back() override;
  // Once while hidden: listeners, new marks cleared, slots made and filled, the tween,
  // hasOperator false.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once while shown: the UI effects put away and the listeners removed.
  void HideMySelf() override;

  std::shared_ptr<BlueMapShopPanel_Model> m_model;
  plat::Ref<plat::ui::PlayTween> tween;
};

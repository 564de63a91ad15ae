#pragma once
// Stand-in of the material shop until the store lands: the goods of one level tab
// (the material's quality - 1) as material cells, the goods selected, the
// countdown to the next goods and the purchase of one. It asks for the goods
// (3037/1) when shown and when the countdown falls below 0, and buys with 3037/2.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/items/MaterialButton.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ShopPanel_Model : public Corvane::UI::UIModel {
 public:
  ShopPanel_Model();

  plat::bind::ObservableList<MaterialButton> GoodsList;
  plat::bind::Property<std::int32_t> LevelTabProperty{0};
  plat::bind::Property<std::int32_t> SelectedGoodsProperty{0};
  // The countdown in whole minutes (119 s shows 1).
  plat::bind::Property<std::int32_t> RefreshMinutesProperty{0};

  // No arguments: level tab 0; one integer: that tab; a second: the goods of
  // that material row id selected. Asks for the goods.
  void Open(const Corvane::UI::UIArgs& args);
  void Close();
  // One second passed while shown.
  void Tick();
  // The goods of the level tab, refilled from the shop's goods table.
  void FillGoods();
  // 3037/2 for one of the selected goods; nothing without a selection.
  void Buy();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

class ShopPanel_View : public Corvane::UI::UIInterface {
 public:
  ShopPanel_View() = default;
  ShopPanel_View(const ShopPanel_View& other) : UIInterface(other) {}
  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override { hide(); }
  void Clear() override {}

  std::shared_ptr<ShopPanel_Model> model;

 private:
  plat::Routine CountDown();
};

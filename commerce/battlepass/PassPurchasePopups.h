#pragma once
// The models of the battle pass's two purchase pop-ups: the pass editions
// (the two pass goods side by side, lower row id on the left, bought through
// the store's real-money purchase) and the level purchase for coins (a
// clamped count and its price, sent as 3060/23). Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIModel.h"

class Pop_BuyBattlePass_Model : public Corvane::UI::UIModel {
 public:
  Pop_BuyBattlePass_Model();

  plat::bind::Property<std::string> LeftNameProperty, LeftDesProperty, LeftPriceProperty;
  plat::bind::Property<std::string> RightNameProperty, RightDesProperty, RightPriceProperty;
  // Hides the pop-up (the Close command); empty: nothing.
  std::function<void()> hideView;

  // The view's show: listens for the pass goods, asks for them, draws what is held.
  void Open();
  void RemoveListener() { subscriptions_.clear(); }
  // With fewer than two pass goods nothing is drawn; else the manager's list is
  // ordered by row id and the first two fill the left and right texts.
  void Refresh();
  // Buys the edition at index (0 left, 1 right) when two or more are held.
  void PopPay(std::int32_t index);

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

class Pop_BuyLevel_Model : public Corvane::UI::UIModel {
 public:
  Pop_BuyLevel_Model();

  plat::bind::Property<std::int32_t> CurrentLevelProperty{0};
  plat::bind::Property<std::int32_t> CountProperty{0};
  plat::bind::Property<std::int32_t> NeedCoinProperty{0};
  std::int32_t maxLevel = 0;
  std::int32_t levelUpCost = 0;
  std::function<void()> hideView;

  // The view's show with (current level, highest level, price of a level); the
  // kept count is clamped again to the new levels.
  void Open(const Corvane::UI::UIArgs& args);
  // Clamped to the levels left, then to 0 or more; the price follows.
  void SetCount(std::int32_t value);
  // A typed count: an empty text becomes "1"; a text that is no number counts 0.
  void ReadTypedCount(std::string& text);
  // Sends a positive count (3060/23), then hides.
  void Buy();
};

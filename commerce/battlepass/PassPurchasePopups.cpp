/*
 * Fills and serves the battle pass's two purchase pop-ups. The edition model shows the first two
 * entries of BattlePassManager's goods list and passes the chosen one to the store's payment view;
 * since Refresh sorts that shared list in place, the index PopPay gets matches the side the player
 * sees. The level model takes its limits from the show arguments and routes each count, whether
 * stepped, typed or kept, through SetCount, so the count and its price change together. Open comes
 * first in both, and hiding goes through the hideView callback, which may be empty.
 */
#include "commerce/battlepass/PassPurchasePopups.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "platform/ui/Localization.h"
#include "ui/shell/UITopManager.h"

Pop_BuyBattlePass_Model::Pop_BuyBattlePass_Model() {
  registerProperty("LeftName", LeftNameProperty);
  registerProperty("LeftDes", LeftDesProperty);
  registerProperty("LeftPrice", LeftPriceProperty);
  registerProperty("RightName", RightNameProperty);
  registerProperty("RightDes", RightDesProperty);
  registerProperty("RightPrice", RightPriceProperty);
  registerCommand("BuyLeft", [this] { PopPay(0); });
  registerCommand("BuyRight", [this] { PopPay(1); });
  registerCommand("Close", [this] {
    if (hideView) hideView();
  });
}

void Pop_BuyBattlePass_Model::Open() {
  // Dropping the old subscription first keeps a second Open from leaving two listeners that each
  // redraw.
  RemoveListener();
  // Listening starts before the request goes out, so the refresh event of the answer finds the
  // listener in place. The Refresh at the end draws goods already held without waiting for it.
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_BattlePassGoods_Refresh,
                                                     Listener<>(this, "pass goods", [this] { Refresh(); })));
  BattlePassManager::SendGetBattlePassGoods();
  Refresh();
}

void Pop_BuyBattlePass_Model::Refresh() {
  BattlePassManager* pass = BattlePassManager::Find();
  if (!pass || pass->battlePassGood.size() < 2) return;
  auto& goods = pass->battlePassGood;
  // Sorts the manager's own list, not a copy, because PopPay later indexes the same list. Goods
  // with sids 12 and 7 become 7, 12: 7 goes left and is bought with index 0.
  std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a->sid < b->sid; });
  const StoreViewManager* store = StoreViewManager::Find();
  // Without a store manager the price text is the goods row's own cPrice.
  const auto price = [store](const Goods& g) { return store ? store->GetSCVPriceStr(g) : g.cPrice; };
  using plat::ui::Localization;
  LeftNameProperty.set(Localization::Get(goods[0]->name));
  LeftDesProperty.set(Localization::Get(goods[0]->tip));
  LeftPriceProperty.set(price(*goods[0]));
  RightNameProperty.set(Localization::Get(goods[1]->name));
  RightDesProperty.set(Localization::Get(goods[1]->tip));
  RightPriceProperty.set(price(*goods[1]));
}

void Pop_BuyBattlePass_Model::PopPay(std::int32_t index) {
  const BattlePassManager* pass = BattlePassManager::Find();
  // The same minimum of two as in Refresh, so nothing can be bought while the texts are not drawn.
  if (!pass || pass->battlePassGood.size() < 2 || index < 0 ||
      static_cast<std::size_t>(index) >= pass->battlePassGood.size()) {
    return;
  }
  Corvane::UI::UITopManager::PopPayView(pass->battlePassGood[static_cast<std::size_t>(index)]);
}

Pop_BuyLevel_Model::Pop_BuyLevel_Model() {
  registerProperty("CurrentLevel", CurrentLevelProperty);
  registerProperty("Count", CountProperty);
  registerProperty("NeedCoin", NeedCoinProperty);
  registerCommand("ReduceCount", [this] { SetCount(CountProperty.get() - 1); });
  registerCommand("AddCount", [this] { SetCount(CountProperty.get() + 1); });
  registerCommand("Buy", [this] { Buy(); });
  registerCommand("Exit", [this] {
    if (hideView) hideView();
  });
}

void Pop_BuyLevel_Model::Open(const Corvane::UI::UIArgs& args) {
  // The three values are taken together or not at all; if one is absent, the level, limit and cost
  // of the last showing stay.
  if (args.size() > 2) {
    const auto* level = Corvane::UI::ArgAt<std::int32_t>(args, 0);
    const auto* highest = Corvane::UI::ArgAt<std::int32_t>(args, 1);
    const auto* cost = Corvane::UI::ArgAt<std::int32_t>(args, 2);
    if (level && highest && cost) {
      CurrentLevelProperty.set(*level);
      maxLevel = *highest;
      levelUpCost = *cost;
    }
  }
  // A count kept from an earlier showing may no longer fit the levels left.
  SetCount(CountProperty.get());
}

// With level 5, highest 8 and cost 50, a request for 10 becomes 3 and the price 150. The lower
// bound is applied last, so a level above the highest, which makes left negative, still gives 0.
// This also lets the ReduceCount command pass -1 at a count of 0.
void Pop_BuyLevel_Model::SetCount(std::int32_t value) {
  const std::int64_t left = std::int64_t{maxLevel} - CurrentLevelProperty.get();
  std::int64_t count = std::min<std::int64_t>(value, left);
  count = std::max<std::int64_t>(count, 0);
  CountProperty.set(static_cast<std::int32_t>(count));
  // The product of two 32-bit values fits in 64 bits; it is clamped before the cast so that a huge
  // price cannot wrap round.
  const std::int64_t price = count * levelUpCost;
  NeedCoinProperty.set(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(price, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

void Pop_BuyLevel_Model::ReadTypedCount(std::string& text) {
  if (text.empty()) text = "1";
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a", "+5" and a value beyond 32 bits all count as 0, while
  // "-3" parses and is then raised to 0 by SetCount.
  if (error != std::errc() || end != text.data() + text.size()) value = 0;
  SetCount(value);
}

// The pop-up closes without waiting for the server's answer, and at a count of 0 it closes with
// nothing sent.
void Pop_BuyLevel_Model::Buy() {
  const std::int32_t count = CountProperty.get();
  if (count > 0) BattlePassManager::SendBuyPassLevel(count);
  if (hideView) hideView();
}

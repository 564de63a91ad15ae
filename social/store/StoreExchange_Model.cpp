/*
 * Keeps the goods cells and the exchange page of one goods in step. Typed counts and the plus and
 * minus commands pass through SetCout, which limits them and works out the price; SureExchange
 * then checks what it left. Cells and page share goods records, so a purchase's new count reaches
 * both. The derived class supplies the input field and the sending of the purchase.
 */
#include "social/store/StoreExchange_Model.h"

#include <algorithm>
#include <string>

#include "core/ResourceDefine.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "social/matching/ListRefresh.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UITopManager.h"

StoreExchange_Model::StoreExchange_Model(std::int32_t itemKind, const char* insufficientKey)
    : itemKind_(itemKind), insufficientKey_(insufficientKey) {
  registerCollection("StoreItemList", StoreItemList);
  registerProperty("CountDownTime", CountDownTimeProperty);
  registerProperty("ShowExchange", ShowExchangeProperty);
  registerProperty("GoodsIcon", GoodsIconProperty);
  registerProperty("ShowGoodsQuaily", ShowGoodsQuailyProperty);
  registerProperty("GoodsQuality", GoodsQualityProperty);
  registerProperty("RemingCount", RemingCountProperty);
  registerProperty("HaveCount", HaveCountProperty);
  registerProperty("ExchangeCount", ExchangeCountProperty);
  registerProperty("NeedCount", NeedCountProperty);
  registerProperty("ColorNeed", ColorNeedProperty);
  registerCommand("AddCount", [this] { AddCount(); });
  registerCommand("ReduceCount", [this] { ReduceCount(); });
  registerCommand("SureExchange", [this] { SureExchange(); });
  registerCommand("CloseExchagePage", [this] { CloseExchagePage(); });
}

std::int32_t StoreExchange_Model::Balance() const {
  return static_cast<std::int32_t>(ConStoreItem::Balance(itemKind_));
}

void StoreExchange_Model::RefreStoreList(const std::vector<Proto::CorpsStoreGoods>& goods) {
  std::vector<Goods> ordered;
  ordered.reserve(goods.size());
  // Each goods is copied, so the cells do not depend on the caller's list. A page already open
  // keeps the record it was opened with.
  for (const Proto::CorpsStoreGoods& g : goods) ordered.push_back(std::make_shared<Proto::CorpsStoreGoods>(g));
  // What swapping each locked goods past its unlocked neighbours gives, in one stable pass.
  std::stable_partition(ordered.begin(), ordered.end(), [](const Goods& g) { return g->unlocked(); });
  const std::int32_t kind = itemKind_;
  RefreshListInPlace(
      StoreItemList, ordered, [kind](const Goods& g) { return std::make_shared<ConStoreItem>(g, kind); },
      [kind](ConStoreItem& cell, const Goods& g) { cell.Refresh(g, kind); });
}

void StoreExchange_Model::ShowCountDown(std::int32_t seconds) {
  CountDownTimeProperty.set(plat::text::Format("[808080]{0}[-][DCDCDC]{1}[-]",
                                               plat::ui::Localization::Get("Corps_Store_Refresh_Time"),
                                               Player::getRemainTime(seconds)));
}

void StoreExchange_Model::RefreshExchangePage(const Goods& goods) {
  if (!goods) return;
  curGoods = goods;
  SetInputText("0");
  ExchangeCountProperty.set(0);
  RemingCountProperty.set(FormatOrText(plat::ui::Localization::Get("Remaining_Can_Exchange_Count"), goods->count()));
  // The balance must be stored before NeedCount runs, because NeedCount picks the price colour by
  // comparing with it.
  HaveCountProperty.set(Balance());
  NeedCount(0);
  GoodsIconProperty.set(goods->icon_path());
  ShowGoodsQuailyProperty.set(goods->quality() != 0);
  const auto colour = ResourceDefine::GetEquipQulityCololr(goods->quality());
  GoodsQualityProperty.set(colour ? std::string(*colour) : std::string());
}

void StoreExchange_Model::CountInput(const std::string& text) {
  std::int32_t typed = 0;
  // A half-typed text that does not parse leaves the last count and its price in place.
  if (plat::text::TryParse(text, typed) != plat::text::ParseStatus::Ok) return;
  SetCout(typed);
}

void StoreExchange_Model::SetCout(std::int32_t count) {
  if (!curGoods) return;
  // With 5 left, a typed 9 becomes 5 and a typed -2 becomes 0.
  count = std::max(0, std::min(count, curGoods->count()));
  ExchangeCountProperty.set(count);
  if (EchoCount()) SetInputText(std::to_string(count));
  // Widened before multiplying: a cost of 50000 times 50000 pieces is 2500000000, more than 32
  // bits can hold.
  NeedCount(std::int64_t{curGoods->cost_value()} * count);
}

void StoreExchange_Model::NeedCount(std::int64_t need) {
  ColorNeedProperty.set(HaveCountProperty.get() < need ? "#EF3E3E" : "#DCDCDC");
  NeedCountProperty.set(need);
}

void StoreExchange_Model::AddCount() {
  if (!curGoods) {
    CloseExchagePage();
    return;
  }
  if (ExchangeCountProperty.get() < curGoods->count()) SetCout(ExchangeCountProperty.get() + 1);
}

void StoreExchange_Model::ReduceCount() {
  // No test for goods is needed here, since SetCout returns without them.
  if (ExchangeCountProperty.get() > 0) SetCout(ExchangeCountProperty.get() - 1);
}

void StoreExchange_Model::SureExchange() {
  using Corvane::UI::UITopManager;
  if (!curGoods) {
    CloseExchagePage();
    return;
  }
  // Only the first failed check warns. Sold-out goods come first because SetCout holds their count
  // at 0, so the request to enter a count could not be met.
  if (curGoods->count() < 1) {
    UITopManager::popWarning("Count_Not_Enough");
    return;
  }
  if (ExchangeCountProperty.get() < 1) {
    UITopManager::popWarning("Please_Input_Exchange_Cocunt");
    return;
  }
  // Reads the balance afresh, as HaveCountProperty is only as recent as the page's last refresh.
  if (std::int64_t{Balance()} < NeedCountProperty.get()) {
    UITopManager::popWarning(insufficientKey_);
    return;
  }
  SendBuy(curGoods->sid(), ExchangeCountProperty.get());
}

void StoreExchange_Model::OnBought(std::int32_t sid, std::int32_t count) {
  for (std::size_t i = 0; i < StoreItemList.size(); ++i) {
    const std::shared_ptr<ConStoreItem> cell = StoreItemList.at(i);
    if (!cell->m_corpsStore || cell->m_corpsStore->sid() != sid) continue;
    // The shared record is changed first, since both the page refresh below and a later Exchange
    // read the count from it. The refresh also sets the chosen count back to 0 and takes the new
    // balance.
    cell->m_corpsStore->set_count(count);
    cell->RefreshCount(count);
    RefreshExchangePage(cell->m_corpsStore);
    return;
  }
}

// Started with 3, it shows 2, 1 and 0, each after a one-second wait; the starting value is not
// shown here. The model is locked only after a wait and let go before the next, so the countdown
// does not keep it alive.
plat::Routine StoreRefreshCountdown(std::weak_ptr<StoreExchange_Model> model, std::int32_t seconds) {
  while (seconds > 0) {
    --seconds;
    co_await plat::WaitForSeconds{1.0f};
    const std::shared_ptr<StoreExchange_Model> shown = model.lock();
    if (!shown) co_return;
    shown->ShowCountDown(seconds);
  }
}

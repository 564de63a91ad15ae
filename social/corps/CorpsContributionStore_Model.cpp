#include "social/corps/CorpsContributionStore_Model.h"

#include <algorithm>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsContributionStore.h"
#include "social/matching/ListRefresh.h"
#include "strategy/blueprints/LocalizedFormat.h"
#include "ui/shell/UITopManager.h"

namespace {

std::int32_t PlayerContribution() { return Player::player ? Player::player->Contribute() : 0; }

}  // namespace

CorpsContributionStore_Model::CorpsContributionStore_Model(CorpsContributionStore& view) : m_view(view) {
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

void CorpsContributionStore_Model::AddListener() {
  using E = EGameEvent;
  using GoodsList = std::vector<Proto::CorpsStoreGoods>;
  subscriptions_.clear();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_REFRESH_CORPS_STORE,
     Listener<std::int32_t, GoodsList>(this, "store", [this](const std::int32_t& seconds, const GoodsList& goods) {
       if (CorpsContributionStore* tab = m_view.get()) tab->StartRefreNextTime(seconds);
       RefreStoreList(goods);
     }));
  on(E::E_BUY_CORPS_GOODS_RSP, Listener<std::int32_t, std::int32_t>(
                                   this, "bought", [this](const std::int32_t& sid, const std::int32_t& count) {
                                     onBought(sid, count);
                                   }));
  on(E::E_Open_Exchange, Listener<Goods>(this, "open", [this](const Goods& goods) {
       ShowExchangeProperty.set(true);
       RefreshExchangePage(goods);
     }));
  on(E::E_Player_Contribute_Change, Listener<std::int32_t>(this, "contribution", [this](const std::int32_t&) {
       HaveCountProperty.set(PlayerContribution());
     }));
}

void CorpsContributionStore_Model::RefreStoreList(const std::vector<Proto::CorpsStoreGoods>& goods) {
  std::vector<Goods> ordered;
  ordered.reserve(goods.size());
  for (const Proto::CorpsStoreGoods& g : goods) ordered.push_back(std::make_shared<Proto::CorpsStoreGoods>(g));
  std::stable_partition(ordered.begin(), ordered.end(), [](const Goods& g) { return g->unlocked(); });
  RefreshListInPlace(
      StoreItemList, ordered, [](const Goods& g) { return std::make_shared<ConStoreItem>(g, ConStoreItem::Type_Corps); },
      [](ConStoreItem& cell, const Goods& g) { cell.Refresh(g, ConStoreItem::Type_Corps); });
}

void CorpsContributionStore_Model::ShowCountDown(std::int32_t seconds) {
  CountDownTimeProperty.set(plat::text::Format("[808080]{0}[-][DCDCDC]{1}[-]",
                                               plat::ui::Localization::Get("Corps_Store_Refresh_Time"),
                                               Player::getRemainTime(seconds)));
}

void CorpsContributionStore_Model::RefreshExchangePage(const Goods& goods) {
  if (!goods) return;
  curGoods = goods;
  if (CorpsContributionStore* tab = m_view.get()) tab->SetInputText("0");
  ExchangeCountProperty.set(0);
  RemingCountProperty.set(FormatOrText(plat::ui::Localization::Get("Remaining_Can_Exchange_Count"), goods->count()));
  HaveCountProperty.set(PlayerContribution());
  NeedCount(0);
  GoodsIconProperty.set(goods->icon_path());
  ShowGoodsQuailyProperty.set(goods->quality() != 0);
  const auto colour = ResourceDefine::GetEquipQulityCololr(goods->quality());
  GoodsQualityProperty.set(colour ? std::string(*colour) : std::string());
}

void CorpsContributionStore_Model::CountInput(const std::string& text) {
  std::int32_t typed = 0;
  if (plat::text::TryParse(text, typed) != plat::text::ParseStatus::Ok) return;
  SetCout(typed);
}

void CorpsContributionStore_Model::SetCout(std::int32_t count) {
  if (!curGoods) return;
  count = std::max(0, std::min(count, curGoods->count()));
  ExchangeCountProperty.set(count);
  NeedCount(std::int64_t{curGoods->cost_value()} * count);
}

void CorpsContributionStore_Model::NeedCount(std::int64_t need) {
  NeedCountProperty.set(need);
  ColorNeedProperty.set(HaveCountProperty.get() < need ? "#EF3E3E" : "#DCDCDC");
}

void CorpsContributionStore_Model::AddCount() {
  if (!curGoods) {
    CloseExchagePage();
    return;
  }
  if (ExchangeCountProperty.get() < curGoods->count()) SetCout(ExchangeCountProperty.get() + 1);
}

void CorpsContributionStore_Model::ReduceCount() {
  if (ExchangeCountProperty.get() > 0) SetCout(ExchangeCountProperty.get() - 1);
}

void CorpsContributionStore_Model::SureExchange() {
  using Corvane::UI::UITopManager;
  if (!curGoods) {
    CloseExchagePage();
    return;
  }
  if (curGoods->count() < 1) {
    UITopManager::popWarning("Count_Not_Enough");
    return;
  }
  if (ExchangeCountProperty.get() < 1) {
    UITopManager::popWarning("Please_Input_Exchange_Cocunt");
    return;
  }
  if (std::int64_t{PlayerContribution()} < NeedCountProperty.get()) {
    UITopManager::popWarning("Insufficient_Contribution");
    return;
  }
  CorpsManager::SendBuyCorpsGoods(curGoods->sid(), ExchangeCountProperty.get());
}

void CorpsContributionStore_Model::onBought(std::int32_t sid, std::int32_t count) {
  for (std::size_t i = 0; i < StoreItemList.size(); ++i) {
    const std::shared_ptr<ConStoreItem> cell = StoreItemList.at(i);
    if (!cell->m_corpsStore || cell->m_corpsStore->sid() != sid) continue;
    cell->m_corpsStore->set_count(count);
    cell->RefreshCount(count);
    RefreshExchangePage(cell->m_corpsStore);
    return;
  }
}

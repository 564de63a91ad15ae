/*
 * Links the corps store's messages to the goods and exchange logic of the base class. Messages
 * come in through subscriptions_, which is filled by AddListener and emptied by RemoveListener,
 * while SetInputText and SendBuy carry the base class's calls out to the tab and to CorpsManager.
 */
#include "social/corps/CorpsContributionStore_Model.h"

#include "core/EGameEvent.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsContributionStore.h"

CorpsContributionStore_Model::CorpsContributionStore_Model(CorpsContributionStore& view)
    : StoreExchange_Model(ConStoreItem::Type_Corps, "Insufficient_Contribution"), m_view(view) {}

void CorpsContributionStore_Model::AddListener() {
  using E = EGameEvent;
  using GoodsList = std::vector<Proto::CorpsStoreGoods>;
  // Dropping the old subscriptions first keeps a second call from doubling them; otherwise one
  // purchase answer would run OnBought twice.
  subscriptions_.clear();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_REFRESH_CORPS_STORE,
     Listener<std::int32_t, GoodsList>(this, "store", [this](const std::int32_t& seconds, const GoodsList& goods) {
       // The countdown needs the tab and is skipped when it is gone; the goods list is updated
       // either way.
       if (CorpsContributionStore* tab = m_view.get()) tab->StartRefreNextTime(seconds);
       RefreStoreList(goods);
     }));
  on(E::E_BUY_CORPS_GOODS_RSP, Listener<std::int32_t, std::int32_t>(
                                   this, "bought", [this](const std::int32_t& sid, const std::int32_t& count) {
                                     OnBought(sid, count);
                                   }));
  on(E::E_Open_Exchange, Listener<Goods>(this, "open", [this](const Goods& goods) {
       ShowExchangeProperty.set(true);
       RefreshExchangePage(goods);
     }));
  // The number in the message is ignored, and the shown amount is read again from Balance().
  on(E::E_Player_Contribute_Change, Listener<std::int32_t>(this, "contribution", [this](const std::int32_t&) {
       HaveCountProperty.set(Balance());
     }));
}

void CorpsContributionStore_Model::SetInputText(const std::string& text) {
  if (CorpsContributionStore* tab = m_view.get()) tab->SetInputText(text);
}

void CorpsContributionStore_Model::SendBuy(std::int32_t sid, std::int32_t count) {
  CorpsManager::SendBuyCorpsGoods(sid, count);
}

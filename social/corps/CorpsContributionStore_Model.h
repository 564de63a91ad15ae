#pragma once
// The corps contribution store tab's model: the goods cells (unlocked first),
// the text of the countdown to the store's next refresh, and the exchange page
// of one goods with its quantity, the contribution it needs and the purchase.
// The need is counted in 64 bits, so no price and quantity overflow it. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/corpsStore.pb.h"
#include "social/store/ConStoreItem.h"
#include "ui/shell/UIModel.h"

class CorpsContributionStore;

class CorpsContributionStore_Model : public Corvane::UI::UIModel {
 public:
  using Goods = std::shared_ptr<Proto::CorpsStoreGoods>;

  explicit CorpsContributionStore_Model(CorpsContributionStore& view);

  plat::bind::ObservableList<ConStoreItem> StoreItemList;
  plat::bind::Property<std::string> CountDownTimeProperty;
  plat::bind::Property<bool> ShowExchangeProperty{false};
  plat::bind::Property<std::string> GoodsIconProperty;
  plat::bind::Property<bool> ShowGoodsQuailyProperty{false};
  plat::bind::Property<std::string> GoodsQualityProperty;
  plat::bind::Property<std::string> RemingCountProperty;
  plat::bind::Property<std::int32_t> HaveCountProperty{0};
  plat::bind::Property<std::int32_t> ExchangeCountProperty{0};
  plat::bind::Property<std::int64_t> NeedCountProperty{0};
  plat::bind::Property<std::string> ColorNeedProperty;

  // The goods of the exchange page; kept after the page closes.
  Goods curGoods;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  // The cells from the list: unlocked goods first, each group in its received
  // order, cells refreshed by position, new ones appended, the rest removed.
  void RefreStoreList(const std::vector<Proto::CorpsStoreGoods>& goods);
  // The countdown text for the seconds left.
  void ShowCountDown(std::int32_t seconds);
  void RefreshExchangePage(const Goods& goods);
  // A typed quantity: a text that is not a 32-bit whole number changes nothing;
  // the number is held to 0 .. the goods' remaining count.
  void CountInput(const std::string& text);
  void SetCout(std::int32_t count);
  // The need, with its colour against the contribution held now.
  void NeedCount(std::int64_t need);

  // Commands.
  void AddCount();
  void ReduceCount();
  void SureExchange();
  void CloseExchagePage() { ShowExchangeProperty.set(false); }

 private:
  void onBought(std::int32_t sid, std::int32_t count);

  // The tab, checked before use: the model may outlive it in a binding.
  plat::Ref<CorpsContributionStore> m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};

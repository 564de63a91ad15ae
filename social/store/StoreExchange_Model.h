#pragma once
// The part a goods store's model shares between the corps contribution store and
// the match store: the goods cells (unlocked first), the exchange page of one
// goods with its count, the price it needs and the purchase's local checks. The
// price is counted in 64 bits, so no cost and count overflow it. The local
// balance check is a hint only: the server decides, and nothing local changes
// before its answer. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Routine.h"
#include "proto/corpsStore.pb.h"
#include "social/store/ConStoreItem.h"
#include "ui/shell/UIModel.h"

class StoreExchange_Model : public Corvane::UI::UIModel {
 public:
  using Goods = std::shared_ptr<Proto::CorpsStoreGoods>;

  // The cells' kind (ConStoreItem::Type_Corps or Type_Match) and the warning key of a short balance.
  StoreExchange_Model(std::int32_t itemKind, const char* insufficientKey);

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

  // The cells from the list: unlocked goods first, each group in its received
  // order, cells refreshed by position, new ones appended, the rest removed.
  void RefreStoreList(const std::vector<Proto::CorpsStoreGoods>& goods);
  // The countdown line for the seconds left.
  void ShowCountDown(std::int32_t seconds);
  // The page for the goods, count 0 (none changes nothing).
  void RefreshExchangePage(const Goods& goods);
  // A typed count: blanks around and a sign are read; a text that is not a
  // 32-bit whole number changes nothing; the number is held to 0 .. count.
  void CountInput(const std::string& text);
  void SetCout(std::int32_t count);
  // The price, with its colour against the balance shown.
  void NeedCount(std::int64_t need);
  // The balance of the store's currency; 0 without a player.
  std::int32_t Balance() const;

  // Commands.
  void AddCount();
  void ReduceCount();
  void SureExchange();
  virtual void CloseExchagePage() { ShowExchangeProperty.set(false); }

 protected:
  // A purchase answer: the first cell of the goods takes the count left and the page opens on it anew.
  void OnBought(std::int32_t sid, std::int32_t count);
  // The quantity input's text (nothing without the input).
  virtual void SetInputText(const std::string& text) = 0;
  // Whether an applied count is written back into the input.
  virtual bool EchoCount() const { return false; }
  virtual void SendBuy(std::int32_t sid, std::int32_t count) = 0;

 private:
  std::int32_t itemKind_;
  const char* insufficientKey_;
};

// The store's refresh countdown: from the seconds given, one second less each
// second, the line shown after each; nothing below 1. Ends with the model.
plat::Routine StoreRefreshCountdown(std::weak_ptr<StoreExchange_Model> model, std::int32_t seconds);

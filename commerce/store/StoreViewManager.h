#pragma once
// The store's feature manager: the goods on offer per store tab (from the
// store state reply 1293 only), the questions the store screen, status bar,
// main screen, quick-buy entries, skin shop and pass ask of them, the
// purchases for game currency (confirmation dialog, request, reply), the
// first-charge state and the product price question. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commerce/store/StoreOrders.h"
#include "core/IManager.h"
#include "core/tables/rows/Items.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"
#include "ui/shell/UIArgs.h"

class StoreViewManager final : public IManager {
 public:
  using GoodsList = std::vector<std::shared_ptr<Goods>>;

  // Requests of the store (main id 3018) and the first-charge award (3042/4).
  static constexpr std::int16_t STORE_RES_REQ = 3018, FIRST_CHARGE_REQ = 3042;
  static constexpr std::uint8_t BUY_RES_STORE = 1, BuySafe = 4, BUY_SCV_STORE = 8, BUY_UCOIN_STORE = 13,
                                BUY_BUFF_STORE = 15, GetLastInfoSub = 18, GetRefreshInfo = 19, FirstChargeAward = 4;
  // A goods row is at least this many bytes on the wire, its row id included.
  static constexpr std::int32_t kMinGoodsBytes = 43;

  // What the manager asks of pieces above it or outside the client.
  struct Hooks {
    // The login region (2 overseas); empty: 0.
    std::function<std::int32_t()> loginRegion;
    // Gives the product ids to the purchase service and asks it to load its store;
    // each product record it loads comes back through OnReceiveProductCallBack.
    std::function<void(const std::vector<std::string>& ids)> loadProducts;
  };
  static inline Hooks hooks;

  // The open store screen's page switch (page, with animation); empty without a store screen.
  static inline std::function<void(std::int32_t page, bool animate)> switchStore;

  // Registers the manager's factory. Idempotent.
  static bool Install();
  // The registered manager, or none.
  static StoreViewManager* Find();

  // Set again by every player snapshot; the store screen clears it when it first opens.
  bool isFirst = true;
  // The goods on offer by tab, tabs in goods-table order, each list by sortId.
  plat::OrderedMap<StoreType, GoodsList> m_storeCache;
  std::string m_SCVPrice;
  std::shared_ptr<Goods> m_buyItem;
  bool showShop = false;
  // Material sums of a lucky box by box quality; none before the first store state.
  std::optional<plat::OrderedMap<std::uint8_t, std::int32_t>> boxCanGetSum;
  bool firstCharge = true;
  bool isFinished = false;
  bool isGetAllAward = false;
  std::int32_t CanReceiveDay = 0;
  std::vector<std::int32_t> receivedDays;
  // The goods of the payment channel pop-up.
  std::shared_ptr<Goods> goods;
  // When each timed offer ends, on the timer clock (set by 1293 and 2068), by goods row id.
  plat::OrderedMap<std::int16_t, float> offerEnds;

  void Initialize() override;
  void UnInitialize() override;
  // A plain list of registrations, one per reply id.
  void RegistNetHandler() override;

  // An empty list for every store type of the goods table, in table order.
  void InitStore();
  // The last values the store state read for a goods row id (the configuration
  // row until then, or none). The configuration tables stay as loaded.
  std::shared_ptr<const Goods> GoodsRow(std::int16_t sid) const;
  // A row id and its goods record read into a fresh row that starts from the
  // row's last values (the store's, else the configuration row's; none: empty).
  static std::shared_ptr<Goods> ReadGoodsRow(Corvane::Net::ByteBuffer& buffer, const StoreViewManager* store);
  // Makes row the goods table's last values for its row id (the pass goods reply).
  void KeepGoodsRow(std::shared_ptr<Goods> row) {
    const std::int16_t sid = row->sid;
    m_goodsRows.insert_or_assign(sid, std::move(row));
  }

  // Queries.
  const GoodsList* GetStoreGoods(StoreType type) const;
  std::shared_ptr<Goods> GetGoodsBySid(std::int16_t sid) const;
  std::shared_ptr<Goods> GetBuyItem(const std::string& productId) const;
  // The goods a purchase receipt names: the store's own first, then the battle pass's.
  std::shared_ptr<Goods> GoodsOfReceipt(const std::string& productId) const;
  std::shared_ptr<Goods> SkinGoods(std::int32_t skinSid) const;
  // Metal (1) or crystal (2) goods of the RES tab that would add at least one unit, last first.
  GoodsList GetAvaliableRes(std::int32_t kind) const;
  // (amount, coin cost) of a resource goods; (0, 0) for other kinds or without a player.
  static std::pair<std::int32_t, std::int32_t> GetAvalabileResCount(const Goods& goods);
  static std::int32_t GetCost(const Goods& goods);
  std::string GetSCVPriceStr(const Goods& goods) const;
  // A real-money price in cents as shown: "$" on the overseas channel or on iOS in
  // login region 2, else "¥", then the shortest decimal that reads back (599 "5.99").
  static std::string PriceText(std::int32_t cents);
  const std::string& GetSCVPrice() const { return m_SCVPrice; }
  // Whole seconds left of the goods' timed offer, counted from the reply that set
  // it (hidden time counts); the row's own remainTime for a goods without one.
  std::int32_t OfferLeft(const Goods& goods) const;
  bool ListHasNewGoods(StoreType type) const;
  static bool ListHasNewGoods(const GoodsList* list);
  bool HasNewGoods() const;

  // Commands.
  void BuyGoods(const std::shared_ptr<Goods>& item);
  bool BuyTips(const std::string& key, const std::string& arg0, const std::string& arg1, std::function<void()> confirm);
  void RemoveCoinSCV();
  void OnReceiveProductCallBack(const std::string& productId, const std::string& price);
  void LoadPrice(const std::vector<std::string>& productIds);
  // A new blueprint reveal pop-up ("POP_ExtractBlueprint") under the panels, shown with
  // the arguments: element 0 the new blueprints, element 1 when present the old one.
  static void CreatePlayBluePrintAni(const Corvane::UI::UIArgs& args);

  // Requests.
  static void SendRefreshStore();
  static void GetLastInfo();
  void buyRes();
  void buySafe();
  static void buyScv(std::int16_t sid);
  void BuyUcoin();
  void BuyBuff();
  static void SendGetFirstChargeAward(std::int32_t day);

  // Replies: each reads its body whole before it changes anything; a short or
  // malformed body throws the buffer's error (the pump logs it) and changes nothing.
  void STORE_RES_RSP(Corvane::Net::ByteBuffer& buffer);
  void STORE_SAFE_RSP(Corvane::Net::ByteBuffer& buffer);
  void STORE_CHEST_RSP(Corvane::Net::ByteBuffer& buffer);
  void RES_EQUIPSTORAGE_REFRESH(Corvane::Net::ByteBuffer& buffer);
  void Shop_Refresh(Corvane::Net::ByteBuffer& buffer);
  void Ucoin_Buy_RSP(Corvane::Net::ByteBuffer& buffer);
  void RefreshMoonCardTime(Corvane::Net::ByteBuffer& buffer);
  void FirstCharge(Corvane::Net::ByteBuffer& buffer);
  void FirstChargeInfor(Corvane::Net::ByteBuffer& buffer);
  void RECEIVE_FIRSTCHARGE_AWARD_RSP(Corvane::Net::ByteBuffer& buffer);

  // The real-money orders, receipts and grants; the manager owns them.
  StoreOrders orders;

  static void ResetForTests();

 private:
  GoodsList& listOf(StoreType type) { return m_storeCache[type]; }
  void confirmWith(const std::string& key, const std::string& arg0, const std::string& arg1, std::function<void()> confirm);

  // The goods rows as the store state last wrote them, by row id.
  plat::OrderedMap<std::int16_t, std::shared_ptr<Goods>> m_goodsRows;
};

#pragma once
// The least of the store manager that the hub and the skin shop read: the shop
// and first-charge flags, the new-goods mark, the extra worker's price, the
// resource goods of the quick-buy box, the goods that sell a colonize ship skin
// (none until the store lands), and the opening of the blueprint reveal pop-up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commerce/store/StoreOrders.h"
#include "core/tables/rows/Items.h"
#include "ui/shell/UIArgs.h"


class StoreViewManager {
 public:
  StoreViewManager() = delete;

  static inline bool showShop = false;
  static inline bool firstCharge = false;
  static inline bool isFinished = false;
  static inline bool isGetAllAward = false;
  static inline bool isFirst = true;
  static inline bool hasNewGoods = false;
  static inline std::string scvPrice;

  static bool HasNewGoods() { return hasNewGoods; }
  static const std::string& GetSCVPrice() { return scvPrice; }
  // Goods of kind 1 metal or 2 crystal that would add at least one unit now.
  static std::vector<std::shared_ptr<Goods>> GetAvaliableRes(std::int32_t kind);
  // (amount, coin price) of a goods item.
  static std::pair<std::int32_t, std::int32_t> GetAvalabileResCount(const Goods& goods);

  // A new blueprint reveal pop-up ("POP_ExtractBlueprint") under the panels, shown with
  // the arguments: element 0 the new blueprints, element 1 when present the old one.
  // Least form; the store completes it.
  static void CreatePlayBluePrintAni(const Corvane::UI::UIArgs& args);

  // The open store screen's page switch (page, with animation); empty without a store screen.
  static inline std::function<void(std::int32_t page, bool animate)> switchStore;

  // The cached resource page; empty until the store fills it.
  static inline std::vector<std::shared_ptr<Goods>> resPage;

  // The cached goods of every store tab, in the cache's order. The least form:
  // empty until the store fills it (tests supply goods here).
  static inline std::vector<std::vector<std::shared_ptr<Goods>>> tabs;
  // The first goods of the tabs whose coloSkinSidStr begins with the skin's row id
  // in four digits; none when absent. A shorter or non-numeric text never matches.
  static std::shared_ptr<Goods> SkinGoods(std::int32_t skinSid);

  // The real-money orders, receipts and grants.
  static inline StoreOrders orders;

  static void ResetForTests();
};

#pragma once
// One cell of a goods store, shared by the corps contribution store and the
// match store: the goods' name, icon and quality, its price against the
// player's balance of the store's currency, and either how many the player may
// still buy this week or why it is locked. Its command asks the store to open
// the exchange page for it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/corpsStore.pb.h"

class ConStoreItem : public plat::ui::ItemContext {
 public:
  // The store's currency: corps contribution, or match crystal.
  static constexpr std::int32_t Type_Corps = 1, Type_Match = 2;

  ConStoreItem(std::shared_ptr<Proto::CorpsStoreGoods> goods, std::int32_t storeType);

  // Shared with the exchange page that opens for it, so a purchase's new count
  // shows in both.
  std::shared_ptr<Proto::CorpsStoreGoods> m_corpsStore;
  std::int32_t m_storeType = Type_Corps;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> ShowQualityProperty{false};
  plat::bind::Property<std::string> QualityProperty;
  plat::bind::Property<std::string> NeedValueProperty;
  // Holds the goods' unlocked flag (true: it may be bought), as the cell templates read it.
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::string> RemainingAcountProperty;
  // The icon of the store's currency.
  plat::bind::Property<std::string> GiftIconsProperty;

  // Shows the goods (none shows nothing) in the store's currency.
  void Refresh(std::shared_ptr<Proto::CorpsStoreGoods> goods, std::int32_t type);
  // The remaining purchases this week, red at 0.
  void RefreshCount(std::int32_t count);
  // The currency icon the match store's refresh last stored.
  void RefreshIconPath();
  // Warns "Locked", or "Count_Not_Enough" for a count of 0 or less; otherwise
  // broadcasts E_Open_Exchange with the goods, then E_StartQuickRecive.
  void Exchange();

  // The player's balance of the store's currency; 0 without a player or for another store type.
  static std::int64_t Balance(std::int32_t type);
};

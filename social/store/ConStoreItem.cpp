/*
 * Turns one goods record into the texts, icons and flags of a store cell. Refresh fills the whole
 * cell, from the constructor or when the cell is reused for other goods, while RefreshCount renews
 * only the remaining line. The record is shared, not copied, and Exchange reads lock and count
 * from it at the tap rather than from what the cell shows.
 */
#include "social/store/ConStoreItem.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr const char* kRedText = "[FF4444]{0}[-]";

// A key's text, escaped: the server names the key, its text must not carry markup in.
std::string ShownText(const std::string& key) { return plat::ui::EscapeMarkup(plat::ui::Localization::Get(key)); }

}  // namespace

ConStoreItem::ConStoreItem(std::shared_ptr<Proto::CorpsStoreGoods> goods, std::int32_t type) {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("ShowQuality", ShowQualityProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("NeedValue", NeedValueProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("RemainingAcount", RemainingAcountProperty);
  registerProperty("GiftIcons", GiftIconsProperty);
  registerCommand("Exchange", [this] { Exchange(); });
  Refresh(std::move(goods), type);
}

std::int64_t ConStoreItem::Balance(std::int32_t type) {
  const Player* player = Player::player.get();
  if (!player) return 0;
  if (type == Type_Match) return player->MatchCrystal();
  return type == Type_Corps ? player->Contribute() : 0;
}

void ConStoreItem::Refresh(std::shared_ptr<Proto::CorpsStoreGoods> goods, std::int32_t type) {
  m_corpsStore = std::move(goods);
  m_storeType = type;
  const Proto::CorpsStoreGoods* g = m_corpsStore.get();
  // Without goods the shown values stay as they were, and Exchange returns early on the empty
  // record.
  if (!g) return;
  NameProperty.set(ShownText(g->name()));
  IconProperty.set(g->icon_path());
  const auto colour = ResourceDefine::GetEquipQulityCololr(g->quality());
  ShowQualityProperty.set(g->quality() != 0);
  QualityProperty.set(colour ? std::string(*colour) : std::string());
  // Red only when the balance is below the price of one piece: 500 against a cost of 500 stays
  // white. The colour is fixed here until the next Refresh.
  const char* priceFormat = Balance(type) < g->cost_value() ? kRedText : "[FFFFFF]{0}[-]";
  NeedValueProperty.set(plat::text::Format(priceFormat, NumberTexts::GetNumberAbbreviation(g->cost_value())));
  IsLockProperty.set(g->unlocked());
  if (g->unlocked()) {
    RefreshCount(g->count());
  } else {
    RemainingAcountProperty.set(plat::text::Format(kRedText, ShownText(g->unlock_msg())));
  }
  RefreshIconPath();
}

void ConStoreItem::RefreshIconPath() { GiftIconsProperty.set(GalaxyBattleManager::storeIconPath); }

void ConStoreItem::RefreshCount(std::int32_t count) {
  const std::string label = plat::ui::Localization::Get("Remaining_Count_CurWeek");
  // With 3 left, label and number share one grey span; at 0 the number gets a red span of its own.
  const char* format = count == 0 ? "[DCDCDC]{0}[-][FF4444]{1}[-]" : "[DCDCDC]{0}{1}[-]";
  RemainingAcountProperty.set(plat::text::Format(format, label, count));
}

void ConStoreItem::Exchange() {
  // The local copy keeps the goods alive through both broadcasts, even if a listener refreshes
  // this cell with others.
  const std::shared_ptr<Proto::CorpsStoreGoods> goods = m_corpsStore;
  if (!goods) return;
  if (!goods->unlocked()) {
    Corvane::UI::UITopManager::popWarning("Locked");
    return;
  }
  if (goods->count() <= 0) {
    Corvane::UI::UITopManager::popWarning("Count_Not_Enough");
    return;
  }
  Messenger::Broadcast(EGameEvent::E_Open_Exchange, goods);
  Messenger::Broadcast(EGameEvent::E_StartQuickRecive);
}

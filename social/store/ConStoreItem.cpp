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
#include "ui/shell/UITopManager.h"

namespace {

constexpr const char* kRedText = "[FF4444]{0}[-]";

// A key's text, escaped: the server names the key, its text must not carry markup in.
std::string ShownText(const std::string& key) { return plat::ui::EscapeMarkup(plat::ui::Localization::Get(key)); }

}  // namespace

ConStoreItem::ConStoreItem(std::shared_ptr<Proto::CorpsStoreGoods> goods, std::int32_t type) {
  registerProperty("GoodsName", GoodsNameProperty);
  registerProperty("GoodsIcon", GoodsIconProperty);
  registerProperty("ShowQuality", ShowQualityProperty);
  registerProperty("QualityColor", QualityColorProperty);
  registerProperty("Cost", CostProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Count", CountProperty);
  registerCommand("Exchange", [this] { Exchange(); });
  Refresh(std::move(goods), type);
}

std::int64_t ConStoreItem::Balance(std::int32_t type) {
  const Player* player = Player::player.get();
  if (!player) return 0;
  return type == Type_Match ? player->MatchCrystal() : player->Contribute();
}

void ConStoreItem::Refresh(std::shared_ptr<Proto::CorpsStoreGoods> goods, std::int32_t type) {
  m_corpsStore = std::move(goods);
  storeType = type;
  const Proto::CorpsStoreGoods* g = m_corpsStore.get();
  if (!g) return;
  GoodsNameProperty.set(ShownText(g->name()));
  GoodsIconProperty.set(g->icon_path());
  const auto colour = ResourceDefine::GetEquipQulityCololr(g->quality());
  ShowQualityProperty.set(g->quality() != 0);
  QualityColorProperty.set(colour ? std::string(*colour) : std::string());
  const char* priceFormat = Balance(type) < g->cost_value() ? kRedText : "[FFFFFF]{0}[-]";
  CostProperty.set(plat::text::Format(priceFormat, NumberTexts::GetNumberAbbreviation(g->cost_value())));
  IsLockProperty.set(g->unlocked());
  if (g->unlocked()) {
    RefreshCount(g->count());
  } else {
    CountProperty.set(plat::text::Format(kRedText, ShownText(g->unlock_msg())));
  }
}

void ConStoreItem::RefreshCount(std::int32_t count) {
  const std::string label = plat::ui::Localization::Get("Remaining_Count_CurWeek");
  const char* format = count == 0 ? "[DCDCDC]{0}[-][FF4444]{1}[-]" : "[DCDCDC]{0}{1}[-]";
  CountProperty.set(plat::text::Format(format, label, count));
}

void ConStoreItem::Exchange() {
  const std::shared_ptr<Proto::CorpsStoreGoods> goods = m_corpsStore;
  if (!goods) return;
  if (!goods->unlocked()) {
    Corvane::UI::UITopManager::popWarning("Locked");
    return;
  }
  if (goods->count() == 0) {
    Corvane::UI::UITopManager::popWarning("Count_Not_Enough");
    return;
  }
  Messenger::Broadcast(EGameEvent::E_Open_Exchange, goods);
  Messenger::Broadcast(EGameEvent::E_StartQuickRecive);
}

/*
 * Backs one row of the quick-buy list, which is a heading, a store item or a shortcut to another
 * place that yields resources. Refresh fills the bound texts for the row's type, so the owner can
 * reuse rows. A click first tells the owner through the callback and then buys the item or changes
 * the screen.
 */
#include <utility>

#include "commerce/store/StoreViewManager.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/statusbar/StatusBar_Model.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "strategy/campaign/StarMapManager.h"
#include "ui/shell/UIManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

QuikBuyButton::QuikBuyButton(QuickGetType type, Callback callback, std::shared_ptr<Goods> item,
                             const std::string& heading)
    : m_callback(std::move(callback)) {
  registerProperty("cost", cost);
  registerProperty("des", des);
  registerProperty("title", title);
  registerProperty("getType", getType);
  registerCommand("BuyClick", [this] { BuyClick(); });
  registerCommand("GoClick", [this] { GoClick(); });
  Refresh(type, std::move(item), heading);
}

void QuikBuyButton::Refresh(QuickGetType type, std::shared_ptr<Goods> item, const std::string& heading) {
  m_item = std::move(item);
  m_type = type;
  title.set(heading);
  getType.set(type);
  if (m_item) RefreshItem();
  // Set after RefreshItem, so a shortcut's own label wins over an item's name.
  if (type == PVE) des.set(plat::ui::Localization::Get("BattleMode_pve"));
  if (type == PLANET) des.set(plat::ui::Localization::Get("Planet"));
}

void QuikBuyButton::RefreshItem() {
  // Other kinds of goods leave the description and cost untouched.
  if (!m_item || m_item->storeType() != StoreType::RES) return;
  des.set(m_item->name.empty() ? std::string("...goods info null...") : plat::ui::Localization::Get(m_item->name));
  cost.set(StoreViewManager::GetAvalabileResCount(*m_item).second);
}

void QuikBuyButton::BuyClick() {
  if (m_callback) m_callback(*this);
  if (StoreViewManager* store = StoreViewManager::Find()) store->BuyGoods(m_item);
}

void QuikBuyButton::GoClick() {
  if (m_callback) m_callback(*this);
  UIManager* ui = UIManager::Instance();
  switch (m_type) {
    case PVE: {
      // On either star map screen nothing is entered, but the history is still cleared below.
      if (ui && ui->currentTag != UiTag::StarMap && ui->currentTag != UiTag::SelectStarMap) {
        const auto& p = Player::player;
        // A player who already holds the newly unlocked star chooses a map first; others go
        // straight to the star map with its type preset.
        if (p && p->fieldStars.contains(p->unlock_newStar)) {
          ui->Enter(UiTag::SelectStarMap);
        } else {
          if (StarMapManager* stars = StarMapManager::Find()) stars->CurPveType = PveType::LaiEn;
          ui->Enter(UiTag::StarMap);
        }
      }
      break;
    }
    case PLANET:
      MainScreen_Model::GoToPlanet(false, false);
      break;
    default:
      // Rows that aren't shortcuts return here and keep the screen history.
      return;
  }
  // The panel manager may have gone with the panel just entered.
  if ((ui = UIManager::Instance())) ui->UIHistory.clear();
}

// The colonize ship screen's skin panel: the skins of the ship's type, the selected
// skin's price or condition, buying, putting on and taking off.
#include <string>

#include "battle/units/ColonizeShipBehaviour.h"
#include "core/tables/SampleFactoryComponent.h"
#include "strategy/colonize/ColonizeShipScene.h"
#include "strategy/colonize/ColonizeShip_Model.h"
#include "strategy/colonize/ColonizeShip_View.h"
#include "strategy/colonize/SkinEvents.h"
#include "strategy/colonize/ShownStation.h"
#include "strategy/colonize/SkinManager.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

namespace {

// A skin is the default one when its defaultSkin field points to itself.
bool isDefaultSkin(const Skin& skin) { return skin.sid == skin.defaultSkin; }

}  // namespace

// Toggles the panel, and opening it takes the share button away and closes the share list. Inside
// this class the method's name hides the type of the same name, which is why the code below writes
// ::Skin.
void ColonizeShip_Model::Skin() {
  const bool shown = !ShowSkinProperty.get();
  ShowSkinProperty.set(shown);
  if (IsChangeOutProperty.get()) IsChangeOutProperty.set(false);
  ColonizeShipScene& scene = ColonizeShipScene::hooks();
  if (scene.canShare && scene.canShare()) {
    CanShareProperty.set(!shown);
    if (shown) IsShowShareListProperty.set(false);
  }
  if (lastSelectShip_ && lastSelectShip_->myShip) RefreshSkinByColon(lastSelectShip_->myShip->type);
}

// Rebuilds the rows from the skins made for this ship type and selects the one being worn. A worn
// sid of 0, also used when there is no record, stands for the default skin; a worn sid of 7
// selects the row with sid 7.
void ColonizeShip_Model::RefreshSkinByColon(std::int32_t type) {
  skinList.clear();
  const std::shared_ptr<ColonizeStation> record = ShownColonizeStation();
  const std::int16_t worn = record ? record->m_skinSid : 0;
  // A model not held by a shared pointer gives rows without a host, which select alone.
  std::weak_ptr<SkinListHost> host = weak_from_this();
  for (const std::shared_ptr<::Skin>& skin : SkinManager::Skins.values()) {
    if (!skin || skin->useType != type) continue;
    auto row = std::make_shared<SkinButton>(skin, host);
    skinList.add(row);
    // The row was just appended, so its index is the new size minus one.
    if ((worn == 0 && isDefaultSkin(*skin)) || skin->sid == worn) skinList.SelectItem(static_cast<int>(skinList.size()) - 1);
  }
  if (ColonizeShip_View* view = m_view.get()) view->ResetSkinScroll();
}

// Fills the price or condition area for the selected row. CanBuyProperty is set for each listed
// cost type, while the condition text changes only in the cases that write one.
void ColonizeShip_Model::OnChangeShipSkinSelected() {
  std::shared_ptr<SkinButton> row = skinList.selectedItem();
  if (!row || !row->skin) return;
  row->OnSelectSkin();
  const ::Skin& skin = *row->skin;
  CostTypeProperty.set(skin.costType);
  // The default skin always offers the equip button; another skin offers it only while it is not
  // being worn.
  ShowEquipProperty.set(isDefaultSkin(skin) || !row->IsEquip());
  switch (skin.costType) {
    case ::Skin::NotForSale:
      CanBuyProperty.set(false);
      break;
    case ::Skin::ByCoin:
      CanBuyProperty.set(true);
      conditionProperty.set(std::to_string(skin.needUb));
      break;
    case ::Skin::ByMoney:
      CanBuyProperty.set(true);
      conditionProperty.set("¥" + std::to_string(skin.needRmb));
      break;
    case ::Skin::ByRank: {
      CanBuyProperty.set(false);
      const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
      auto rank = tables ? tables->miltaryRank.get(static_cast<std::int16_t>(skin.needrank)) : nullptr;
      // A rank missing from the tables, or no tables at all, leaves the icon and the text as they
      // were.
      if (rank) {
        RankIconProperty.set(rank->rankIcon);
        conditionProperty.set(Corvane::UI::Localize("Skin_Rank_Condition") + Corvane::UI::Localize(rank->name));
      }
      break;
    }
    case ::Skin::ByContribution:
      CanBuyProperty.set(true);
      conditionProperty.set(std::to_string(skin.needContribution) + Corvane::UI::Localize("Corps_Contribution"));
      break;
    case ::Skin::Described:
      CanBuyProperty.set(false);
      conditionProperty.set(Corvane::UI::Localize(skin.des));
      break;
    case ::Skin::ByOtherPanel:
      CanBuyProperty.set(true);
      conditionProperty.set(Corvane::UI::Localize(skin.des));
      break;
    default:
      break;
  }
}

void ColonizeShip_Model::BuySkin() {
  std::shared_ptr<SkinButton> row = skinList.selectedItem();
  if (row && row->skin) SkinManager::BuySkin(*row->skin);
}

// Returns without a request when the selected skin is already the one on the record.
void ColonizeShip_Model::EquipSkin() {
  std::shared_ptr<SkinButton> row = skinList.selectedItem();
  const std::shared_ptr<ColonizeStation> record = ShownColonizeStation();
  if (!row || !row->skin || !record) return;
  const ::Skin& skin = *row->skin;
  if (record->m_skinSid == skin.sid) return;
  // Going back to the default means removing the current skin, so it is done with ReverseSkin.
  // This comes before the stock test because the default needs no copies in stock.
  if (isDefaultSkin(skin)) {
    SkinManager::ReverseSkin(record->uid);
    return;
  }
  if (skin.LeftCount < 1) {
    Corvane::UI::UITopManager::popWarning(Corvane::UI::Localize("no_skin"), {}, true);
    return;
  }
  SkinManager::UseSkin(skin.sid, record->uid);
}

// Takes the skin off the shown station whichever row is selected; a selection only has to exist.
void ColonizeShip_Model::UnsalSkin() {
  const std::shared_ptr<ColonizeStation> record = ShownColonizeStation();
  if (skinList.selectedItem() && record) SkinManager::ReverseSkin(record->uid);
}

// The rows are refreshed first, then the equip button is worked out again by the same rule as in
// OnChangeShipSkinSelected, since the selected row may have changed between worn and not worn.
void ColonizeShip_Model::RefreshSkinCount() {
  for (const auto& row : skinList.items()) row->Refresh();
  std::shared_ptr<SkinButton> row = skinList.selectedItem();
  if (row && row->skin) ShowEquipProperty.set(isDefaultSkin(*row->skin) || !row->IsEquip());
}

// The rows are refreshed after any purchase. The change is broadcast only if the bought skin fits
// the shown ship's type and its row is still selected, so a player who has moved on to another
// skin in the meantime does not trigger it.
void ColonizeShip_Model::BuySkinAndChange(std::int16_t sid) {
  for (const auto& row : skinList.items()) row->Refresh();
  std::shared_ptr<::Skin>* bought = SkinManager::Skins.find(sid);
  const std::shared_ptr<ColonizeStation> record = ShownColonizeStation();
  std::shared_ptr<SkinButton> row = skinList.selectedItem();
  if (!bought || !*bought || !record || !row || !row->skin) return;
  if ((*bought)->useType == record->type && row->skin->sid == sid) BroadcastSkinListChange(*bought);
}

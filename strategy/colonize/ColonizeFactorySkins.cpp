// The colonize factory's skin panel: the skins of the selected station's kind, the
// preview, how the selected skin is obtained, and buying, putting on and taking off.
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/ui/ScrollView.h"
#include "strategy/colonize/ColonizeFactory_Model.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/SkinEvents.h"
#include "strategy/colonize/SkinManager.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::Localize;

// The ways a skin is obtained (Skin.costType).
enum SkinCost : std::int32_t { Free = 0, Ub = 1, Rmb = 2, Rank = 3, Contribution = 4, Told = 5, ToldAndSold = 6 };

// A skin that names itself as its default is the kind's basic look.
bool isKindDefault(const Skin& skin) { return skin.sid == skin.defaultSkin; }

}  // namespace

// Taken from the selected row and not from curStation_, which in produce mode holds a table entry
// that the player does not own.
std::shared_ptr<ColonizeStation> ColonizeFactory_Model::SkinStation() const {
  return lastOwnSelected_ ? lastOwnSelected_->myShip : nullptr;
}

void ColonizeFactory_Model::Skin() {
  if (!curStation_) return;
  ShowSkinProperty.set(!ShowSkinProperty.get());
  // The flag was flipped on the line before, so this reads the new value: the rename button hides
  // while the skins are shown and returns when they close.
  ShowChangeNameProperty.set(!ShowSkinProperty.get());
  if (auto station = SkinStation()) RefreshSkinByColon(station->type);
}

// Rebuilds the list with the skins whose useType is this kind and selects the worn one. A worn sid
// of 0 stands for no skin, which is also the value taken when no station is selected.
void ColonizeFactory_Model::RefreshSkinByColon(std::int32_t kind) {
  skinList.clear();
  ColonizeFactory_View* view = m_view.get();
  // The rows hold the host weakly, so they do not keep the view's model alive.
  std::weak_ptr<SkinListHost> host = view ? std::weak_ptr<SkinListHost>(view->model) : std::weak_ptr<SkinListHost>();
  const auto station = SkinStation();
  const std::int16_t worn = station ? station->m_skinSid : std::int16_t{0};
  for (const auto& [sid, skin] : SkinManager::Skins) {
    if (!skin || skin->useType != kind) continue;
    skinList.add(std::make_shared<SkinButton>(skin, host));
    // Kept as asked: a station without a skin selects the first row once its
    // kind's default skin is listed, whichever row that is.
    if (worn == 0 && isKindDefault(*skin)) {
      skinList.SelectItem(0);
    } else if (skin->sid == worn) {
      // The row has just been added, so it is the last one: with 3 rows in the list its index is
      // 2.
      skinList.SelectItem(static_cast<int>(skinList.size()) - 1);
    }
  }
  if (view && view->m_scrollview) view->m_scrollview->ResetPosition();
}

void ColonizeFactory_Model::refreshEquipOffer(const SkinButton& row) {
  // The kind's default skin is offered at all times, even while worn, and other skins only while
  // they are not on.
  ShowEquipProperty.set(row.skin && (isKindDefault(*row.skin) || !row.IsEquip()));
}

// Sets whether the skin can be bought and the text beside it, which is a price, a required rank or
// a description. Free leaves the old text in place, so the text alone does not tell how the skin
// is obtained.
void ColonizeFactory_Model::showSkinPrice(const ::Skin& skin) {
  switch (skin.costType) {
    case Free:
      CanBuyProperty.set(false);
      break;
    case Ub:
      CanBuyProperty.set(true);
      conditionProperty.set(std::to_string(skin.needUb));
      break;
    case Rmb:
      CanBuyProperty.set(true);
      conditionProperty.set("¥" + std::to_string(skin.needRmb));
      break;
    case Rank: {
      CanBuyProperty.set(false);
      const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
      auto rank = tables ? tables->miltaryRank.get(static_cast<std::int16_t>(skin.needrank)) : nullptr;
      if (!rank) break;  // without the rank row the condition stays as it was
      conditionProperty.set(Localize("Skin_Rank_Condition") + Localize(rank->name));
      RankIconProperty.set(rank->rankIcon);
      break;
    }
    case Contribution:
      CanBuyProperty.set(true);
      conditionProperty.set(std::to_string(skin.needContribution) + Localize("Corps_Contribution"));
      break;
    case Told:
      CanBuyProperty.set(false);
      conditionProperty.set(Localize(skin.des));
      break;
    case ToldAndSold:
      CanBuyProperty.set(true);
      conditionProperty.set(Localize(skin.des));
      break;
    default:
      break;  // other cost types change neither the offer nor the condition
  }
}

// Runs through the list's selection callback, so the SelectItem calls in RefreshSkinByColon bring
// the offer and the price up to date as well.
void ColonizeFactory_Model::OnChangeShipSkinSelected() {
  auto row = skinList.selectedItem();
  if (!row || !row->skin) return;
  row->OnSelectFacSkin();
  CostTypeProperty.set(row->skin->costType);
  refreshEquipOffer(*row);
  showSkinPrice(*row->skin);
}

void ColonizeFactory_Model::BuySkin() {
  if (auto row = skinList.selectedItem(); row && row->skin) SkinManager::BuySkin(*row->skin);
}

void ColonizeFactory_Model::EquipSkin() {
  auto row = skinList.selectedItem();
  const auto station = SkinStation();
  if (!row || !row->skin || !station) return;
  const ::Skin& skin = *row->skin;
  // Asking for the skin already worn sends nothing.
  if (station->m_skinSid == skin.sid) return;
  // The default skin is not put on like the others: taking off the current one brings it back, so
  // no stock is needed. Other skins need at least one left in LeftCount.
  if (isKindDefault(skin)) {
    SkinManager::ReverseSkin(station->uid);
  } else if (skin.LeftCount < 1) {
    Corvane::UI::UITopManager::popWarning("no_skin");
  } else {
    SkinManager::UseSkin(skin.sid, station->uid);
  }
}

void ColonizeFactory_Model::UnsalSkin() {
  const auto station = SkinStation();
  if (skinList.selectedItem() && station) SkinManager::ReverseSkin(station->uid);
}

void ColonizeFactory_Model::BuySkinAndChange(std::int16_t sid) {
  // The rows are refreshed for any purchase, while the broadcast below needs more: the bought skin
  // must fit the station's kind and still be the selected one.
  for (const auto& row : skinList.items()) row->Refresh();
  // The lookup gives a pointer to the stored shared pointer, so both levels are tested before use.
  std::shared_ptr<::Skin>* bought = SkinManager::Skins.find(sid);
  auto selected = skinList.selectedItem();
  const auto station = SkinStation();
  if (bought && *bought && station && (*bought)->useType == station->type && selected && selected->skin &&
      selected->skin->sid == sid)
    BroadcastSkinListChange(*bought);
}

void ColonizeFactory_Model::RefreshSkinName() {
  for (const auto& row : ColonShipList.items()) {
    if (row->myShip) row->Refresh(row->myShip, IsSLGProperty.get(), canSelectRankShip);
  }
  for (const auto& row : skinList.items()) row->Refresh();
  // Comes after the rows are refreshed, because the offer depends on whether the selected row now
  // counts as equipped.
  if (auto selected = skinList.selectedItem()) refreshEquipOffer(*selected);
}

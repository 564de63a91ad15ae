/*
 * Turns one store goods record into the bound properties, lists and commands of a store cell.
 * refresh resets the shared state, fills in price and award icons, and then lets the store type or
 * subtype choose the page and overwrite what differs. The timed-offer and blueprint paths both end
 * in LimiteTime, which writes the remaining seconds back into the shared goods before formatting
 * them. Purchases leave through BuyAction, which either hands the goods to the store manager or,
 * for the CORPS store, to the callback given at construction. The cell holds no goods until
 * refresh has received a non-null record, so the entry points test m_item first.
 */
#include "commerce/store/StoreItemData.h"

#include <utility>

#include "base/blueprints/BlueMapManager.h"
#include "base/workers/SCVManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/bind/ListRefresh.h"
#include "platform/core/GameObject.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "ui/services/tooltip/POP_ToolTip_Model.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr const char* kLimitedNameColor = "f27b1b";
constexpr const char* kLimitedRatioColor = "ff8e67";

std::string loc(std::string_view key) { return plat::ui::Localization::Get(key); }

// Null when there is no player, no entry for the sid, or an empty entry. The pointer belongs to
// the player's map, so use it at once and do not keep it.
const SafeTimeCD* safeTimeOf(const Goods& goods) {
  if (!Player::player) return nullptr;
  auto& map = Player::player->SafeTimeCDMap();
  const auto found = map.find(goods.sid);
  return found == map.end() ? nullptr : found->second.get();
}

// What is left of the goods' timed offer, counted from the reply that set it.
std::int32_t offerLeft(const Goods& goods) {
  // Without a store manager the goods' own remainTime serves, which is the value LimiteTime last
  // wrote there.
  const StoreViewManager* store = StoreViewManager::Find();
  return store ? store->OfferLeft(goods) : goods.remainTime;
}

}  // namespace

// The strings are the keys the properties are bound under, odd spellings included, so renaming one
// breaks its binding. The commands capture this and must not be run after the cell is gone. Null
// goods leave the cell registered but empty.
StoreItemData::StoreItemData(std::shared_ptr<Goods> goods, BuyBoxCallback buyBox) : m_BuyBoxCallback(std::move(buyBox)) {
  registerProperty("CurIndex", CurIndexProperty);
  registerProperty("Visiable", VisiableProperty);
  registerProperty("LockThis", LockThisProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("ItemIcon", ItemIconProperty);
  registerProperty("BG", BGProperty);
  registerProperty("Cost", CostProperty);
  registerProperty("costColor", costColorProperty);
  registerProperty("CostType", CostTypeProperty);
  registerProperty("ShowTime", ShowTimeProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("HaveTip", HaveTipProperty);
  registerProperty("ShowTip", ShowTipProperty);
  registerProperty("Value", ValueProperty);
  registerProperty("ShowGiving", ShowGivingProperty);
  registerProperty("Merit", MeritProperty);
  registerProperty("CardNums", CardNumsProperty);
  registerProperty("IsScv", IsScvProperty);
  registerProperty("IsDouble", IsDoubleProperty);
  registerProperty("ShowLimited", ShowLimitedProperty);
  registerProperty("LimitedCount", LimitedCountProperty);
  registerProperty("LimitedTime", LimitedTimeProperty);
  registerProperty("Multiple", MultipleProperty);
  registerProperty("NameColor", NameColorProperty);
  registerProperty("RatioColor", RatioColorProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("IsSkin", IsSkinProperty);
  registerProperty("IsBM", IsBMProperty);
  registerCollection("GearItemList", GearItemList);
  registerCollection("BMPropertyList", BMPropertyList);
  registerProperty("BMName", BMNameProperty);
  registerProperty("Frame", FrameProperty);
  registerProperty("BGSprite", BGSpriteProperty);
  registerProperty("SkillName", SkillNameProperty);
  registerProperty("SkillSprite", SkillSpriteProperty);
  registerProperty("HaveSkill", HaveSkillProperty);
  registerProperty("IsSkill", IsSkillProperty);
  registerProperty("ResearchLevel", ResearchLevelProperty);
  registerProperty("IsResearch", IsResearchProperty);
  registerProperty("Des", DesProperty);
  registerProperty("InTrade", InTradeProperty);
  registerProperty("IsShowCost", IsShowCostProperty);
  registerProperty("BMNameColor", BMNameColorProperty);
  registerCommand("BuyAction", [this] { BuyAction(); });
  registerCommand("BuyBox", [this] { BuyBox(); });
  registerCommand("OpenTip", [this] { OpenTip(); });
  registerCommand("CloseTip", [this] { CloseTip(); });
  registerCommand("PlayTween", [this] { PlayTween(); });
  refresh(std::move(goods));
}

// Null goods leave the cell as it was. Price and icons are filled before the subtype switch,
// because its branches replace some of those values.
void StoreItemData::refresh(std::shared_ptr<Goods> goods) {
  if (!goods) return;
  // These two flags work the other way round from their names: true is the ordinary state, and the
  // skin and blueprint paths set theirs to false.
  IsSkinProperty.set(true);
  IsBMProperty.set(true);
  HaveSkillProperty.set(false);
  // The number is appended to a fixed zero, so bg 3 gives "SK_gift_03". It is read here because
  // goods is moved into m_item below.
  BGProperty.set("SK_gift_0" + std::to_string(goods->bg));
  ShowTipProperty.set(false);
  ShowGivingProperty.set(false);
  m_item = std::move(goods);
  Goods& g = *m_item;
  ItemIconProperty.set(g.path);
  InfoProperty.set(g.name.empty() ? std::string("...goods info null...") : g.name);
  m_valueCount = static_cast<std::int32_t>(g.buyValue);
  m_costCount = g.costValue;
  // Emptied because RefreshCost writes no price while a timer is running; a price from the
  // previous goods would otherwise stay.
  CostProperty.set({});
  CurIndexProperty.set(Normal);
  IsDoubleProperty.set(false);
  VisiableProperty.set(true);
  ShowLimitedProperty.set(false);
  IsScvProperty.set(false);
  RefreshCost();
  RefreshGears();
  TipProperty.set(g.tip);
  HaveTipProperty.set(!g.tip.empty());
  // Decided by store type before the subtype, so a skin sold as SUB_RMB never reaches the switch.
  if (g.storeType() == StoreType::SKIN) {
    RefreshSkinItem();
    return;
  }
  switch (g.subType) {
    case Goods::SUB_RECHARGE_COIN:
    case Goods::SUB_SAFE:
      break;
    case Goods::SUB_METAL:
    case Goods::SUB_CRYSTAL: {
      // Amount and cost are worked out afresh, and the cost replaces whatever RefreshCost wrote.
      // An amount of zero or less hides the cell.
      const auto [amount, cost] = StoreViewManager::GetAvalabileResCount(g);
      m_valueCount = amount;
      m_costCount = cost;
      VisiableProperty.set(m_valueCount > 0);
      CostProperty.set(std::to_string(m_costCount));
      break;
    }
    case Goods::SUB_SCV:
      ValueProperty.set(std::to_string(g.getCoin));
      ShowGivingProperty.set(g.getCoin > 0);
      VisiableProperty.set(!SCVManager::m_isAlreadyBuyScv);
      break;
    case Goods::SUB_BOX:
      CurIndexProperty.set(Material);
      RefreshLimited();
      break;
    case Goods::SUB_MONTH_CARD:
      RefreshMonthCard();
      break;
    case Goods::SUB_SCV_COIN:
      IsScvProperty.set(true);
      break;
    case Goods::SUB_RMB:
    case Goods::SUB_UCOIN:
      // Any other showType_ keeps the Normal page set above.
      if (g.showType_ == 0) RefreshLimited();
      else if (g.showType_ == 1) InitBlueMap();
      break;
    default:
      CurIndexProperty.set(Normal);
      break;
  }
}

// Sets the look of a coin price only; the caller writes the figure into CostProperty.
void StoreItemData::showCoinPrice() {
  ShowTimeProperty.set(false);
  costColorProperty.set(purple);
  CostTypeProperty.set("IC_Umoney_03");
}

// Three cases in order of precedence: a running timer, a coin price when free is below 1, and
// otherwise a payment price.
void StoreItemData::RefreshCost() {
  const Goods& g = *m_item;
  // Only the look is set here; the remaining time is written by refreshSafeTimeCD.
  if (safeTimeOf(g)) {
    ShowTimeProperty.set(true);
    costColorProperty.set(white);
    CostTypeProperty.set("IC_pause");
    return;
  }
  if (g.free < 1) {
    showCoinPrice();
    CostProperty.set(std::to_string(g.costValue));
  } else {
    ShowTimeProperty.set(false);
    costColorProperty.set(yellow);
    CostTypeProperty.set("IC_payment");
    const StoreViewManager* store = StoreViewManager::Find();
    // The store's price text is preferred, and the goods' own cPrice stands in when there is no
    // manager.
    CostProperty.set(store ? store->GetSCVPriceStr(g) : g.cPrice);
  }
  // A ready-made price text wins over both prices above, but not over a timer, which has already
  // returned.
  if (!g.costStr.empty()) CostProperty.set(g.costStr);
}

// Goods without awards, resource goods and both SCV subtypes show no icons, so their list is
// emptied. Otherwise the first function makes a new cell and the second refills one that exists.
void StoreItemData::RefreshGears() {
  Goods& g = *m_item;
  const auto& icons = g.AwardList();
  if (icons.empty() || g.storeType() == StoreType::RES || g.subType == Goods::SUB_SCV ||
      g.subType == Goods::SUB_SCV_COIN) {
    GearItemList.clear();
    return;
  }
  RefreshListInPlace(
      GearItemList, icons, [](const GoodsIcon& icon) { return std::make_shared<StorePropItem>(&icon); },
      [](StorePropItem& cell, const GoodsIcon& icon) { cell.refresh(&icon); });
}

void StoreItemData::RefreshLimited() {
  const Goods& g = *m_item;
  LimiteTime(offerLeft(g));
  Multiple(g.multiple);
  // Negative counts are shown as 0: -1 becomes 0, while 3 stays 3.
  LimitedCountProperty.set(g.couldBuyCount < 1 ? 0 : g.couldBuyCount);
  ShowLimitedProperty.set(LimitedCountProperty.get() > 0);
  NameColorProperty.set(kLimitedNameColor);
  RatioColorProperty.set(kLimitedRatioColor);
  // Runs last, so the page picked here replaces the one refresh set earlier.
  switch (g.storeType()) {
    case StoreType::CORPS:
      // Overrides the rule above for this store: at a count of 0 the limit stays visible, and only
      // a negative count hides it.
      ShowLimitedProperty.set(g.couldBuyCount >= 0);
      CurIndexProperty.set(Material);
      break;
    case StoreType::SKIN:
      CurIndexProperty.set(Skin);
      break;
    default:
      CurIndexProperty.set(Limited);
      break;
  }
}

// Reached from refresh before its switch, so page, icon and flag are set here; RefreshLimited then
// picks the Skin page again by store type.
void StoreItemData::RefreshSkinItem() {
  CurIndexProperty.set(Skin);
  ShipIconProperty.set(m_item->path);
  IsSkinProperty.set(false);
  RefreshLimited();
}

void StoreItemData::RefreshMonthCard() {
  const Goods& g = *m_item;
  IsSkinProperty.set(false);
  LimiteTime(offerLeft(g));
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // The card id arrives as text. An empty one goes by without a log line, while text that does not
  // parse is logged; both end with the cell hidden.
  const auto cardSid = plat::text::TryParse<std::int16_t>(g.directSid);
  const auto card = tables && cardSid ? tables->monthcardSample.get(*cardSid) : nullptr;
  if (!cardSid && !g.directSid.empty()) {
    plat::log::warning("store cell: goods " + std::to_string(g.sid) + " has a month card id that is not a number");
  }
  if (card) {
    if (const auto box = tables->LuckyboxSample.get(static_cast<std::int16_t>(card->luckBox))) {
      // A box whose random is 5 shows "x5".
      CardNumsProperty.set("x" + std::to_string(box->random));
    }
    ValueProperty.set(std::to_string(card->coins));
    MeritProperty.set(std::to_string(card->merits));
  } else {
    VisiableProperty.set(false);
  }
  CurIndexProperty.set(MoonCard);
}

bool StoreItemData::GoodsIsNull(Goods& goods) {
  // An award list entry always has a tip text here (possibly empty), which counts as present.
  return goods.AwardList().empty();
}

// Sets up the general look first, then the blueprint details. Goods with no awards, or whose first
// award tip lacks the prefix, keep the general look only.
void StoreItemData::InitBlueMap() {
  Goods& g = *m_item;
  IsBMProperty.set(false);
  GearItemList.clear();
  HaveTipProperty.set(false);
  Multiple(g.multiple);
  LimitedCountProperty.set(g.couldBuyCount < 1 ? 0 : g.couldBuyCount);
  ShowLimitedProperty.set(LimitedCountProperty.get() > 0);
  RatioColorProperty.set(kLimitedRatioColor);
  CurIndexProperty.set(BlueMap);
  InfoProperty.set(g.name.empty() ? std::string("？？？") : g.name);
  NameColorProperty.set(kLimitedNameColor);
  LimiteTime(offerLeft(g));
  if (GoodsIsNull(g)) return;
  // Kept as a local string, because the view passed to RefreshBMP points into it.
  const std::string tip = g.AwardList().front().tip;
  // The prefix is 8 characters long, so "bluemap_12" passes and hands "12" to RefreshBMP.
  if (tip.size() < 8 || tip.compare(0, 8, "bluemap_") != 0) return;
  BlueprintTipData data;
  BMPropertyList.clear();
  // Without a manager data keeps its defaults, and the lines below have substitutes for an empty
  // icon, name and level.
  if (BlueMapManager* blueprints = BlueMapManager::Find()) blueprints->RefreshBMP(std::string_view(tip).substr(8), data);
  ItemIconProperty.set(data.shipIcon.empty() ? std::string("IC_chooseShip") : Reverse(data.shipIcon));
  for (const auto& row : data.items) {
    if (!row) continue;
    if (row->PropertyLableColor() == "dcdcdc" && row->PropertyLable() == "??") row->PropertyLable("???");
    if (row->PropertyLable() == "??") row->PropertyLable("??" + loc("randomProperty"));
    BMPropertyList.add(row);
  }
  IsSkillProperty.set(data.hasSkill);
  ResearchLevelProperty.set(data.researchLevel);
  IsResearchProperty.set(!data.researchLevel.empty());
  FrameProperty.set(IsResearchProperty.get() ? "8" : "7");
  SkillSpriteProperty.set(data.skillIcon);
  HaveSkillProperty.set(IsHaveSkill(data.skillName));
  SkillNameProperty.set(HaveSkillProperty.get() ? data.skillName : "??" + loc("randomSkill"));
  BMNameProperty.set(data.name.empty() ? std::string("??") : data.name);
  const auto level = plat::text::TryParse<std::int32_t>(data.level);
  // Level "3" gives "SK_scienceBG_03"; text that is no number, or a level such as 0 or 9, gives
  // "SK_scienceBG_01".
  BGSpriteProperty.set(!level || *level < 1 || *level > 7 ? std::string("SK_scienceBG_01")
                                                          : "SK_scienceBG_0" + std::to_string(*level));
  // Comes after the level choice so that a research level overrides it.
  if (!ResearchLevelProperty.get().empty()) BGSpriteProperty.set("SK_scienceBG_08");
}

// Updates only the cost area, leaving page and lists alone. Once safeTimeOf finds no timer, the
// coin price takes the place of the time.
void StoreItemData::refreshSafeTimeCD() {
  if (!m_item) return;
  if (const SafeTimeCD* cd = safeTimeOf(*m_item)) {
    ShowTimeProperty.set(true);
    costColorProperty.set(white);
    CostTypeProperty.set("IC_pause");
    // safeTimeOf returns a const pointer, and RemainTime is called through a non-const one.
    auto* timer = const_cast<SafeTimeCD*>(cd);
    CostProperty.set(Player::getRemainTime(static_cast<std::int32_t>(timer->RemainTime())));
    return;
  }
  showCoinPrice();
  CostProperty.set(std::to_string(m_item->costValue));
}

// Stores the seconds in the goods, which other holders of the same pointer see too. Below 1 second
// the text is empty, which clears the label.
void StoreItemData::LimiteTime(std::int32_t seconds) {
  if (!m_item) return;
  m_item->remainTime = seconds;
  LimitedTime(seconds < 1 ? std::string() : Player::getShopTime(seconds));
}

// Adds the wording that suits the goods: a month card shows the bare time, a box gets the refresh
// text, and others the disappearing text. Empty text stays empty, so no suffix stands alone.
void StoreItemData::LimitedTime(const std::string& text) {
  if (m_item && m_item->subType == Goods::SUB_MONTH_CARD) {
    LimitedTimeProperty.set(text);
    return;
  }
  if (text.empty()) {
    LimitedTimeProperty.set({});
    return;
  }
  const bool box = m_item && m_item->subType == Goods::SUB_BOX;
  LimitedTimeProperty.set(text + loc(box ? "Ago_Refresh" : "disappearedAfter"));
}

// Empty text stays empty, so the bargain wording never appears without its figure.
void StoreItemData::Multiple(const std::string& text) { MultipleProperty.set(text.empty() ? text : text + loc("bargain")); }

// A widget named with a number, such as "4", gives its own index. Otherwise placeInList is asked,
// and -1 means that neither source was available.
std::int32_t StoreItemData::m_Index() const {
  const plat::GameObject* widget = itemObject.get();
  if (widget) {
    if (const auto named = plat::text::TryParse<std::int32_t>(widget->name())) return *named;
  }
  return placeInList ? placeInList(*this) : -1;
}

// The checks run in order: a locked cell, then prices not yet loaded, each with its own warning.
// Nothing is broadcast or bought until both have passed.
void StoreItemData::BuyAction() {
  if (!m_item) return;
  if (LockThisProperty.get()) {
    Corvane::UI::UITopManager::popWarning("in_purchase_progress");
    return;
  }
  if (!paymentProductsLoaded) {
    Corvane::UI::UITopManager::popWarning("item_price_loaded");
    return;
  }
  const Goods& g = *m_item;
  // This store buys through the callback, so BuyBox makes the limit check and the code below is
  // skipped.
  if (g.storeType() == StoreType::CORPS) {
    BuyBox();
    return;
  }
  // The index is broadcast before BuyGoods, so listeners know which cell is meant when the
  // purchase starts. A skin qualifies only as SUB_RMB, and COIN goods qualify unless they are
  // SUB_SCV_COIN.
  if ((g.storeType() == StoreType::COIN && g.subType != Goods::SUB_SCV_COIN) || g.subType == Goods::SUB_SCV ||
      g.subType == Goods::SUB_RECHARGE_COIN || (g.storeType() == StoreType::SKIN && g.subType == Goods::SUB_RMB)) {
    Messenger::Broadcast(EGameEvent::E_RMBGoods_Change, m_Index());
  }
  if (StoreViewManager* store = StoreViewManager::Find()) store->BuyGoods(m_item);
}

void StoreItemData::BuyBox() {
  if (!m_item) return;
  // Only exactly 0 blocks the purchase; a negative count goes on to the callback.
  if (m_item->couldBuyCount == 0) {
    Corvane::UI::UITopManager::popWarning(loc("Store_Limit_Tips"), {}, true);
    return;
  }
  if (m_BuyBoxCallback) m_BuyBoxCallback(m_item);
}

// Works as a switch: a second call hides the tip again. Goods without a tip text change nothing.
void StoreItemData::OpenTip() {
  if (HaveTipProperty.get()) ShowTipProperty.set(!ShowTipProperty.get());
}

// The tween is looked up on first use and kept. While the widget or its component is missing
// nothing plays, and the next call looks again.
void StoreItemData::PlayTween() {
  if (!m_Tween) {
    if (plat::GameObject* widget = itemObject.get()) m_Tween = plat::Ref<plat::ui::PlayTween>(widget->GetComponent<plat::ui::PlayTween>());
  }
  if (plat::ui::PlayTween* tween = m_Tween.get()) tween->Play(true);
}

/*
 * Runs a panel whose four pages share one card list; the three paid pages go through the same code
 * and differ by a row of text keys and member pointers. Switching page stores the index, then
 * refreshes texts, coins and cards, which also drops the selection. Card toggles arrive as
 * messages and fill either one blueprint or a list of uids. The Goto commands check that
 * selection, then send a request, open a pop-up or, for an exchange, open the ship list. Replies
 * and coin changes are heard as messages from show until hide.
 */
#include "strategy/blueprints/ResetRedMap_View.h"

#include <algorithm>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/ChildComponent.h"
#include "player/Player.h"
#include "strategy/blueprints/BlueprintAnchors.h"
#include "strategy/blueprints/POP_ExtractBlueprint.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

// The texts of a paid page and the player's count of its coin.
struct PaidPage {
  // Localization keys; tip2 is a format that takes the price, the others are plain texts.
  std::string_view costName, tip1, tip2, tip3;
  // Member pointers hold no value: count, price and icon are read from the live player and info at
  // each use, so this static row never goes stale.
  std::int32_t (Player::*coins)() const;
  std::int32_t RestMapInfo::*price;
  std::string RestMapInfo::*icon;
};

// Null means the page has no coin price, which is how the callers tell the exchange page from the
// paid ones. The rows are function statics, so the pointer stays valid.
const PaidPage* paidPage(std::int32_t page) {
  static const PaidPage reset{"BlueprintDisplaceCoin", "Reset_Tip1", "Reset_Tip2", "Reset_Tip3",
                              &Player::BlueprintDisplaceCoin, &RestMapInfo::resetCost, &RestMapInfo::resetCostIcon};
  static const PaidPage skill{"Blue_Skill_Exchange_Card", "Reset_Skill_Tip1", "Reset_Skill_Tip2", "Reset_Skill_Tip3",
                              &Player::BlueprintSkillDisplaceCoin, &RestMapInfo::skillResetCost, &RestMapInfo::skillResetCostIcon};
  static const PaidPage attr{"Blue_Attr_Exchange_Card", "Reset_Attr_Tip1", "Reset_Attr_Tip2", "Reset_Attr_Tip3",
                             &Player::BlueprintAttrDisplaceCoin, &RestMapInfo::attrResetCost, &RestMapInfo::attrResetCostIcon};
  switch (page) {
    case ResetRedMap_Model::Page_Reset: return &reset;
    case ResetRedMap_Model::Page_ResetSkill: return &skill;
    case ResetRedMap_Model::Page_ReplaceAttr: return &attr;
    default: return nullptr;
  }
}

// Without a player the count is 0, so any price above 0 is refused. The inner parentheses are
// needed because a call binds tighter than ->*.
std::int32_t coinsOf(const PaidPage& page) { return Player::player ? (Player::player.get()->*page.coins)() : 0; }

}  // namespace

ResetRedMap_Model::ResetRedMap_Model(plat::Ref<ResetRedMap_View> view) : m_view(std::move(view)) {
  registerProperty("PageIndex", PageIndexProperty);
  registerCollection("MapList", MapList);
  registerProperty("ShowNotMap", ShowNotMapProperty);
  registerProperty("ResetCostName", ResetCostNameProperty);
  registerProperty("BlueprintDisplaceCoin", BlueprintDisplaceCoinProperty);
  registerProperty("CostTypeIcon", CostTypeIconProperty);
  registerProperty("ResetTips1", ResetTips1Property);
  registerProperty("ResetTips2", ResetTips2Property);
  registerProperty("ResetTips3", ResetTips3Property);
  registerProperty("Tips", TipsProperty);
  registerProperty("ChooseCount", ChooseCountProperty);
  registerProperty("ShowShipList", ShowShipListProperty);
  registerCollection("ReplaceShipList", ReplaceShipList);
  registerCommand("ChooseResetMap", [this] { ChooseResetMap(); });
  registerCommand("ChooseReplace", [this] { ChooseReplace(); });
  registerCommand("ChooseSkillReset", [this] { ChooseSkillReset(); });
  registerCommand("ChooseAttrReset", [this] { ChooseAttrReset(); });
  registerCommand("GotoReset", [this] { GotoReset(); });
  registerCommand("GotoReplace", [this] { GotoReplace(); });
  registerCommand("Replace", [this] { Replace(); });
  registerCommand("SureReplace", [this] { SureReplace(); });
  registerCommand("CancelReplace", [this] { CancelReplace(); });
  // ReplaceShipList reports a row click through its selection, not through a command; selection_
  // keeps that subscription as long as the model.
  selection_ = ReplaceShipList.onSelectionChanged([this] { OnSelectShipType(); });
}

// Falls back to a default-constructed static when the manager or its info is absent, so callers
// can use the reference without a check.
const RestMapInfo& ResetRedMap_Model::info() const {
  static const RestMapInfo none;
  const BlueMapManager* manager = BlueMapManager::Find();
  return manager && manager->m_restmapInfo ? *manager->m_restmapInfo : none;
}

// The old target is switched off before the new one goes on, so choosing the same row again still
// ends with it on. Null just clears the target.
void ResetRedMap_Model::lastBlueMapShipSelecte(std::shared_ptr<BlueMapShipItem> target) {
  if (target_) target_->ToggleProperty.set(false);
  target_ = std::move(target);
  if (target_) target_->ToggleProperty.set(true);
}

// The index must be stored first: RefreshPage and the list filter both read it.
void ResetRedMap_Model::showPage(std::int32_t page) {
  PageIndexProperty.set(page);
  RefreshPage();
}

void ResetRedMap_Model::setChooseCount() {
  ChooseCountProperty.set(LocalizedFormat("Choosed", static_cast<std::int32_t>(choosedList.size()), info().exchangeNeedCount));
}

void ResetRedMap_Model::RefreshPage() {
  // In info().*paid->icon the arrow binds first: it fetches the member pointer, which is then
  // applied to the info.
  if (const PaidPage* paid = paidPage(PageIndex())) {
    ResetCostNameProperty.set(localizedText(paid->costName));
    BlueprintDisplaceCoinProperty.set(NumberTexts::GetNumberAbbreviation(coinsOf(*paid)));
    ResetTips1Property.set(localizedText(paid->tip1));
    CostTypeIconProperty.set(info().*paid->icon);
    ResetTips2Property.set(LocalizedFormat(paid->tip2, info().*paid->price));
    ResetTips3Property.set(localizedText(paid->tip3));
  } else if (PageIndex() == Page_Replace) {
    TipsProperty.set(LocalizedFormat("Replace_Tip", info().exchangeNeedCount));
  }
  // The list comes before the two lines below: the empty notice reads its size, and the count must
  // show the selection it has just cleared.
  RefreshRedMapList();
  ShowNotMapProperty.set(MapList.size() == 0);
  if (PageIndex() == Page_Replace) setChooseCount();
}

void ResetRedMap_Model::RefreshRedMapList() {
  ResetRedMap_View* view = m_view.get();
  if (plat::ui::ScrollView* scroll = view ? view->m_scrollView.get() : nullptr) scroll->ResetPosition();
  // Both forms of selection are dropped, since the cards are about to be refilled and may stand
  // for other blueprints.
  choosedList.clear();
  m_bluePrint.reset();
  const BlueMapManager* manager = BlueMapManager::Find();
  // An unfitted gold blueprint is listed on pages 3 and 4 but skipped on pages 1 and 2; a fitted
  // one is skipped on each page.
  const bool goldToo = PageIndex() == Page_ResetSkill || PageIndex() == Page_ReplaceAttr;
  std::size_t at = 0;
  if (manager) {
    for (const auto& [type, list] : manager->hasAllBluemap()) {
      for (const auto& blueprint : list) {
        if (!blueprint || blueprint->isEquiped || !(blueprint->IsRedMap() || (goldToo && blueprint->IsGold()))) continue;
        // Existing cards are refilled in place and the surplus is cut from the end. With 5 cards
        // and 3 matches, cards 0 to 2 are refilled and 4, then 3, are removed; without a manager
        // the list ends empty.
        if (at < MapList.size()) {
          MapList.at(at)->Refresh(blueprint, type, PageIndex());
        } else {
          MapList.add(std::make_shared<BlueMapListItem>(blueprint, type, PageIndex()));
        }
        // A reused card may still carry the tick of its former blueprint.
        MapList.at(at)->IsChoosedProperty.set(false);
        ++at;
      }
    }
  }
  while (MapList.size() > at) MapList.removeAt(MapList.size() - 1);
}

// Handles a card's toggle. With exchange set, uids accumulate up to the needed count; otherwise
// the choice is single and replaces the previous one.
void ResetRedMap_Model::CHOOSE_REPLACE_RED_MAP(const std::shared_ptr<Blueprint>& blueprint, std::int32_t uid, bool chosen,
                                              bool exchange) {
  const std::int32_t need = info().exchangeNeedCount;
  if (exchange) {
    // With a need of 3 and three uids held, a fourth is refused: its card is unticked again and
    // the list stays at three.
    if (chosen && static_cast<std::int32_t>(choosedList.size()) >= need) {
      Corvane::UI::UITopManager::popWarning(LocalizedFormat("Map_Enough", need), {}, true);
      for (const auto& card : MapList.items()) {
        if (card->m_bluePrint && card->m_bluePrint->uid == uid) card->IsChoosedProperty.set(false);
      }
      return;
    }
  } else {
    m_bluePrint = chosen ? blueprint : nullptr;
    choosedList.clear();
    // Unticks the cards of other blueprints, which makes the choice exclusive; the card with this
    // uid keeps its state.
    for (const auto& card : MapList.items()) {
      if (!card->m_bluePrint || card->m_bluePrint->uid != uid) card->IsChoosedProperty.set(false);
    }
  }
  // The lookup keeps uids unique: choosing a held uid adds nothing, and releasing an absent one
  // changes nothing.
  auto it = std::find(choosedList.begin(), choosedList.end(), uid);
  if (chosen && it == choosedList.end()) choosedList.push_back(uid);
  if (!chosen && it != choosedList.end()) choosedList.erase(it);
  setChooseCount();
}

void ResetRedMap_Model::GotoReset() {
  const PaidPage* paid = paidPage(PageIndex());
  if (!paid) return;
  // Indexed by page number. Slots 0 and 2 are fillers, as those pages have no PaidPage and
  // returned above.
  static constexpr std::string_view kShort[] = {"", "BlueprintResetCoin_Not_Enough", "", "BlueprintSkillDisplaceCard_Not_Enough",
                                                "BlueprintAttrDisplaceCard_Not_Enough"};
  // Coins are checked before the selection, so a short player is told so even with no card chosen.
  // A count equal to the price passes.
  if (coinsOf(*paid) < info().*paid->price) {
    Corvane::UI::UITopManager::popWarning(std::string(kShort[PageIndex()]));
    return;
  }
  if (!m_bluePrint) return;
  BlueMapManager* manager = BlueMapManager::Find();
  if (PageIndex() == Page_Reset) {
    if (manager) manager->SendResetRedMap(m_bluePrint->uid, info().resetCostType);
  } else if (PageIndex() == Page_ResetSkill) {
    if (manager) manager->SendResetSkill(m_bluePrint->uid, info().skillResetCostType);
  } else {
    // Attribute mode is set before the pop-up's one show, which reads it.
    PopupOpeners::OpenUnderPanels(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ExtractBlueprint),
                                  {std::vector<std::shared_ptr<Blueprint>>{m_bluePrint}}, [](Corvane::UI::UIInterface& view) {
                                    if (auto* pop = dynamic_cast<POP_ExtractBlueprint*>(&view)) pop->attrReset = true;
                                  });
  }
}

void ResetRedMap_Model::GotoReplace() {
  const std::int32_t need = info().exchangeNeedCount;
  // The ship list opens only once enough blueprints are chosen; until then the warning names the
  // needed count.
  if (static_cast<std::int32_t>(choosedList.size()) < need) {
    Corvane::UI::UITopManager::popWarning(LocalizedFormat("Map_Count_Not_Enough", need), {}, true);
    return;
  }
  ShowShipListProperty.set(true);
  // Must precede the refill: rows are reused for other ships, and the old target's toggle would
  // otherwise stay on.
  lastBlueMapShipSelecte(nullptr);
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const auto ships = yard ? yard->GetAllShip() : ShipFactoryManager::ShipList{};
  for (std::size_t i = 0; i < ships.size(); ++i) {
    if (i < ReplaceShipList.size()) {
      ReplaceShipList.at(i)->Refrsh(ships[i]);
    } else {
      ReplaceShipList.add(std::make_shared<BlueMapShipItem>(ships[i]));
    }
  }
  while (ReplaceShipList.size() > ships.size()) ReplaceShipList.removeAt(ReplaceShipList.size() - 1);
}

void ResetRedMap_Model::OnSelectShipType() {
  // An emptied selection is ignored, so the last target stays.
  if (auto selected = ReplaceShipList.selectedItem()) lastBlueMapShipSelecte(selected);
}

void ResetRedMap_Model::Replace() {
  // The dialog's callback captures a Ref to the view, not this, and does nothing if the Ref is
  // null when the player confirms.
  const plat::Ref<ResetRedMap_View> view = m_view;
  Corvane::UI::UITopManager::popDialog(localizedText("Sure_Map_Replace"), {},
                                       [view] {
                                         if (ResetRedMap_View* open = view.get()) open->m_model->SureReplace();
                                       },
                                       true);
}

void ResetRedMap_Model::SureReplace() {
  // Without a target the ship list stays open, so the player can still pick one.
  if (!target_ || !target_->m_ship) {
    Corvane::UI::UITopManager::popWarning("Choose_Ship_Red_Map");
    return;
  }
  ShowShipListProperty.set(false);
  if (BlueMapManager* manager = BlueMapManager::Find()) manager->SendReplaceRedMap(target_->m_ship->type, choosedList);
}

void ResetRedMap_Model::CancelReplace() {
  ShowShipListProperty.set(false);
  lastBlueMapShipSelecte(nullptr);
}

void ResetRedMap_Model::RefreshCoin(std::int32_t page, std::int32_t count) {
  // Coins of another page are ignored; that page reads its own count when it is next shown.
  if (PageIndex() == page) BlueprintDisplaceCoinProperty.set(NumberTexts::GetNumberAbbreviation(count));
}

void ResetRedMap_Model::AddListener() {
  // Clearing first keeps a repeated show from registering each listener twice.
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener))); };
  add(EGameEvent::E_REPLACE_RED_MAP_RSP, Listener<std::vector<std::int32_t>>(this, "exchanged", [this](const std::vector<std::int32_t>&) {
        // The rebuild empties choosedList, so the count after it starts again from 0.
        RefreshRedMapList();
        setChooseCount();
      }));
  add(EGameEvent::E_CHOOSE_REPLACE_RED_MAP,
      Listener<std::shared_ptr<Blueprint>, std::int32_t, bool, bool>(
          this, "red choice", [this](const std::shared_ptr<Blueprint>& bp, std::int32_t uid, bool chosen, bool exchange) {
            CHOOSE_REPLACE_RED_MAP(bp, uid, chosen, exchange);
          }));
  add(EGameEvent::SELECT_RESETED_BLUEPRINT_RSP, Listener<>(this, "kept", [this] { RefreshRedMapList(); }));
  // Deselects by broadcasting the message a card toggle uses; chosen and exchange are both false,
  // so the handler above clears m_bluePrint and choosedList.
  add(EGameEvent::E_RESET_BLUEMAP_SKILL_RSP, Listener<std::int32_t>(this, "skill reset", [this](std::int32_t) {
        if (m_bluePrint) Messenger::Broadcast(EGameEvent::E_CHOOSE_REPLACE_RED_MAP, m_bluePrint, m_bluePrint->uid, false, false);
      }));
  add(EGameEvent::E_Player_Blue_ResetCoin_Change,
      Listener<std::int32_t>(this, "reset coins", [this](std::int32_t n) { RefreshCoin(Page_Reset, n); }));
  add(EGameEvent::E_Player_BlueSkill_ResetCoin_Change,
      Listener<std::int32_t>(this, "skill cards", [this](std::int32_t n) { RefreshCoin(Page_ResetSkill, n); }));
  add(EGameEvent::E_Player_BlueAttr_ResetCoin_Change,
      Listener<std::int32_t>(this, "attr cards", [this](std::int32_t n) { RefreshCoin(Page_ReplaceAttr, n); }));
}

void ResetRedMap_View::Awake() {
  plat::GameObject& root = gameObject();
  // The scroll view and its clipping panel are two components of the same child.
  m_scrollView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/BlueMapView/Scroll View"));
  scrollPanel = plat::Ref<plat::ui::Panel>(plat::FindChildComponent<plat::ui::Panel>(root, "Layout/BlueMapView/Scroll View"));
  layout = plat::Ref<plat::GameObject>(root.FindChild("Layout"));
  topTip = plat::Ref<plat::ui::Widget>(plat::FindChildComponent<plat::ui::Widget>(root, "Layout/Top/Tips/Icon"));
  m_model = std::make_shared<ResetRedMap_Model>(plat::Ref<ResetRedMap_View>(this));
  initContext(m_model);
  // Comes last because it uses the panel, layout and tip found above.
  SetAnchors();
}

void ResetRedMap_View::SetAnchors() {
  if (!BlueprintPanelsNeedAnchors()) return;
  AnchorToLayout(scrollPanel.get(), layout, kCardListAnchors);
  AnchorToLayout(topTip.get(), layout, kTopTipAnchors);
}

void ResetRedMap_View::OnDestroy() {
  // The model exists only after Awake, hence the check.
  if (m_model) m_model->RemoveListener();
}

void ResetRedMap_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  // Listeners are in place before the first page fills the list.
  m_model->AddListener();
  m_model->ChooseResetMap();
}

void ResetRedMap_View::hide() {
  // The cards are dropped while hidden; the next show builds them again through ChooseResetMap.
  m_model->MapList.clear();
  m_model->RemoveListener();
  UIInterface::hide();
}

void ResetRedMap_View::back() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

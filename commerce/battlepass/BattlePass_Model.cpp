/*
 * Turns the pass manager's cached state and the daily mission list into bindable properties and
 * cell lists for a four-tab screen. Picking a side tab sets the tab index and redraws that page;
 * on the challenge and shop pages, picking a sub-tab redraws the task list from the page it stands
 * for. Messenger events come in through the same refresh methods. A redraw can itself move the
 * sub-tab selection and re-enter the selection handler, so both handlers stop when the selected
 * cell is the one they handled last.
 */
#include "commerce/battlepass/BattlePass_Model.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/store/Store_View.h"
#include "core/EGameEvent.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/missions/MissionManager.h"
#include "ui/shell/UIManager.h"

namespace {

// Points into the manager's optional instead of copying it, so the result must not be kept beyond
// the current call: a new state or UnInitialize ends what it points to. Null covers both a missing
// manager and a manager without a state.
const Proto::ClienGetBattlePass* passState() {
  const BattlePassManager* pass = BattlePassManager::Find();
  return pass && pass->cachBattlePassData ? &*pass->cachBattlePassData : nullptr;
}

// Cells made or refreshed by position from the sources; the surplus removed.
template <class Cell, class Sources, class Make, class Refresh>
void fillByPosition(plat::bind::ObservableList<Cell>& list, const Sources& sources, Make make, Refresh refresh) {
  // Example: 5 cells and 3 sources refresh cells 0 to 2, then drop index 4 and index 3. Trimming
  // from the end leaves the kept cells at their positions, so a selected cell among them stays the
  // same object with new data.
  std::size_t i = 0;
  for (const auto& source : sources) {
    if (auto cell = list.at(i)) {
      refresh(*cell, source);
    } else {
      list.add(make(source));
    }
    ++i;
  }
  while (list.size() > i) list.removeAt(list.size() - 1);
}

template <class Tasks>
void fillQuests(plat::bind::ObservableList<QuestItem>& list, const Tasks& tasks, const std::string& actName) {
  fillByPosition(
      list, tasks, [&](const auto& task) { return std::make_shared<QuestItem>(task, actName); },
      [&](QuestItem& cell, const auto& task) { cell.Refresh(task, actName); });
}

struct SideTab {
  std::int32_t index;
  const char* nameKey;
  const char* icon;
};
// Rows are added in this order, and each position equals its tab index (0 to 3).
// BattlePass_View::show selects position 0 to open on the pass tab, so reordering the rows would
// change the opening tab.
constexpr SideTab kSideTabs[] = {{BattlePass_Model::TabIndex_BattlePass, "Pass", "BattlePass_001"},
                                 {BattlePass_Model::TabIndex_DailyQuest, "DailyMission", "solo_icon"},
                                 {BattlePass_Model::TabIndex_ChanllengQuest, "avtivitysubtype_name_102", "BattlePass_003"},
                                 {BattlePass_Model::TabIndex_Exchange, "Shop_Exchange", "BattlePass_004"}};

}  // namespace

BattlePass_Model::BattlePass_Model() {
  registerProperty("Season", SeasonProperty);
  registerProperty("SeasonDes", SeasonDesProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Exp", ExpProperty);
  registerProperty("ExpPer", ExpPerProperty);
  registerProperty("ExpTip", ExpTipProperty);
  registerProperty("ShowBuyBass", ShowBuyBassProperty);
  registerProperty("MissionRefreshTime", MissionRefreshTimeProperty);
  registerProperty("TabIndex", TabIndexProperty);
  registerProperty("ExchangeTip", ExchangeTipProperty);
  registerProperty("TotalBattlePassCoin", TotalBattlePassCoinProperty);
  registerCollection("LeftTabList", LeftTabList);
  registerCollection("TopTabList", TopTabList);
  registerCollection("LevelList", LevelList);
  registerCollection("DailyQuestList", DailyQuestList);
  registerCollection("TaskList", TaskList);
  registerCollection("ExchangeList", ExchangeList);
  registerCommand("BuyPass", [this] { BuyPass(); });
  registerCommand("BuyLevel", [this] { BuyLevel(); });
  LeftTabList.setAutoSelect(true);
  TopTabList.setAutoSelect(true);
  // The handlers capture a bare this; their subscriptions are members, so they are held no longer
  // than the model itself.
  leftSelection_ = LeftTabList.onSelectionChanged([this] { OnTabListSelectionChange(); });
  topSelection_ = TopTabList.onSelectionChanged([this] { OnTopTabListSelectionChange(); });
}

void BattlePass_Model::InitTabList() {
  if (!LeftTabList.empty()) return;
  for (const SideTab& tab : kSideTabs) LeftTabList.add(std::make_shared<TabListItem>(tab.index, tab.nameKey, tab.icon));
}

void BattlePass_Model::AddListener() {
  using E = EGameEvent;
  // Without this, a second show without a hide in between would leave two sets of subscriptions,
  // and one event would redraw twice.
  RemoveListener();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_BattlePass_Refresh, Listener<>(this, "pass state", [this] { BattlePass_Refresh(); }));
  // The bool is ignored here, so the missions are re-sorted whatever the outcome; the replacement
  // listener below acts on success alone.
  on(E::E_MISSION_GET_AWARD_RSP,
     Listener<bool, std::int16_t>(this, "pass mission claimed", [this](bool, std::int16_t) { RefreshDailyQuest(); }));
  on(E::E_MISSION_REFRESH, Listener<>(this, "pass missions", [this] { RefreshDailyQuest(); }));
  on(E::E_MISSION_REPLACE, Listener<bool, std::int16_t, std::shared_ptr<Mission>>(
                               this, "pass mission replaced",
                               [this](bool success, std::int16_t, const std::shared_ptr<Mission>&) {
                                 if (success) RefreshDailyQuest();
                               }));
  on(E::E_DAILYMISSION_REFRESH, Listener<>(this, "pass daily refresh", [this] {
       // With another tab open, RefreshDailyQuest ends after sorting and does not reach
       // RefreshPage, so this call is what restarts the countdown then.
       if (viewHooks.startRefreshShow) viewHooks.startRefreshShow();
       RefreshDailyQuest();
     }));
}

void BattlePass_Model::OnTabListSelectionChange() {
  auto selected = LeftTabList.selectedItem();
  // Selecting the current tab again does nothing, not even a redraw; callers that need one call
  // RefreshPage directly.
  if (!selected || selected == lastSelectedTabListItem) return;
  if (lastSelectedTabListItem) lastSelectedTabListItem->BeSelectedProperty.set(false);
  lastSelectedTabListItem = selected;
  // The index has to be set before RefreshPage: that call may select sub-tab 0, and the sub-tab
  // handler reads TabIndex() to decide which list to draw.
  TabIndexProperty.set(selected->tabIndex);
  selected->BeSelectedProperty.set(true);
  RefreshPage(selected->tabIndex);
}

void BattlePass_Model::OnTopTabListSelectionChange() {
  auto selected = TopTabList.selectedItem();
  if (!selected || selected == lastSelectedTopTabListItem) return;
  if (lastSelectedTopTabListItem) lastSelectedTopTabListItem->ToggleProperty.set(false);
  // Recorded before the refresh below, because RefreshTopTabList may set the selection again and
  // re-enter this handler; the comparison above then ends the second call.
  lastSelectedTopTabListItem = selected;
  ExchangeTipProperty.set(selected->data.indextip());
  selected->ToggleProperty.set(true);
  if (TabIndex() == TabIndex_ChanllengQuest) {
    RefreshChanllengQuest();
  } else if (TabIndex() == TabIndex_Exchange) {
    RefreshExchange();
  } else {
    return;
  }
  if (viewHooks.resetScroll) viewHooks.resetScroll(TabIndex());
}

void BattlePass_Model::RefreshPage(std::int32_t p) {
  // Daily missions come from MissionManager, so that tab draws without a pass state; the other
  // pages keep their old content until one arrives.
  if (p != TabIndex_DailyQuest && !passState()) return;
  switch (p) {
    case TabIndex_BattlePass: RefreshBattlePass(); break;
    case TabIndex_DailyQuest:
      RefreshDailyQuest(DailyQuestList);
      if (viewHooks.startRefreshShow) viewHooks.startRefreshShow();
      break;
    case TabIndex_ChanllengQuest:
      // Draws first because this fills TopTabList, which may still hold the shop's sub-tabs. If
      // the reused cell 0 is already the selected one, the handler returns early and this direct
      // call is what drew the tasks; otherwise selecting 0 draws the first page.
      RefreshChanllengQuest();
      if (!TopTabList.empty()) TopTabList.SelectItem(0);
      break;
    case TabIndex_Exchange:
      RefreshExchange();
      if (!TopTabList.empty()) TopTabList.SelectItem(0);
      break;
    default: break;
  }
}

void BattlePass_Model::RefreshBattlePass() {
  const Proto::ClienGetBattlePass* state = passState();
  if (!state) return;
  const Proto::PlayerBattlePassMessage& msg = state->battlepassmsg();
  SeasonProperty.set(msg.battlepass_season());
  SeasonDesProperty.set(msg.battlepass_seasontime());
  // The level, maximum and cost are also kept as plain members because BuyLevel passes them to its
  // pop-up; they stay 0 until this method has run with a state.
  curLevel = msg.battlepasslevel();
  LevelProperty.set(fmt::format("{}{}", plat::ui::Localization::Get("Level"), curLevel));
  curExp = msg.batllepassexp_int();
  maxExp = msg.battlepassexp_levleup_int();
  maxLevel = msg.battlepass_maxlevel();
  levelUpCost = msg.battlepass_levelup_cost();
  // At a level without a next one the bar is full rather than undefined.
  ExpPerProperty.set(maxExp == 0 ? 1.0f : static_cast<float>(curExp) / static_cast<float>(maxExp));
  ExpProperty.set(msg.battlepassexp());
  ExpTipProperty.set(msg.exp_tip());
  ShowBuyBassProperty.set(msg.battlepass().empty());
  fillByPosition(
      LevelList, msg.taskindex(), [](const auto& level) { return std::make_shared<LevelListItem>(level); },
      [](LevelListItem& cell, const auto& level) { cell.Refresh(level); });
}

// Stops at the first finished mission. Two unfinished pass missions give false, and a list with
// none but null entries or other mission types gives no value, which callers must not treat as
// false.
std::optional<bool> BattlePass_Model::dailyDot() {
  std::optional<bool> dot;
  for (const auto& m : MissionManager::dailyMissionList) {
    if (!m || !isPassMission(*m)) continue;
    if (m->State() == Mission::MissionState::finished) return true;
    dot = false;
  }
  return dot;
}

void BattlePass_Model::RefreshDailyQuest() {
  // Sorting runs whichever tab is open, so the order is ready when the daily tab is next drawn;
  // the cells change now only if it is showing.
  MissionManager::SortMissionList(false);
  if (TabIndex() == TabIndex_DailyQuest) RefreshPage(TabIndex_DailyQuest);
}

void BattlePass_Model::RefreshDailyQuest(plat::bind::ObservableList<QuestItem>& list) {
  if (viewHooks.resetScroll) viewHooks.resetScroll(TabIndex_DailyQuest);
  // The flag is static and shared with code outside this screen, so it is written only when there
  // is a pass mission to judge by.
  if (const auto dot = dailyDot()) BattlePassManager::HasDailyCompleted = *dot;
  // The filtered copy keeps the order MissionManager sorted into, and skips null entries so the
  // cells are not handed one.
  std::vector<std::shared_ptr<Mission>> missions;
  for (const auto& m : MissionManager::dailyMissionList) {
    if (m && isPassMission(*m)) missions.push_back(m);
  }
  fillByPosition(
      list, missions, [](const auto& m) { return std::make_shared<QuestItem>(m); },
      [](QuestItem& cell, const auto& m) { cell.Refresh(m); });
}

const Proto::BattlePassLeftIndex* BattlePass_Model::selectedPage(
    const google::protobuf::RepeatedPtrField<Proto::BattlePassLeftIndex>& pages) const {
  const auto tab = TopTabList.selectedItem();
  if (!tab) return nullptr;
  // Matches by the page's own index, not by position in the list, so RefreshTopTabList must first
  // bring the tabs in line with the same pages. The result points into pages and shares their
  // lifetime; null means no selection or no such page.
  const auto found =
      std::find_if(pages.begin(), pages.end(), [&](const auto& page) { return page.index() == tab->m_index; });
  return found == pages.end() ? nullptr : &*found;
}

void BattlePass_Model::RefreshTopTabList(bool challenge) {
  plat::log::info("RefreshTopTabList");
  const Proto::ClienGetBattlePass* state = passState();
  BattlePassManager* pass = BattlePassManager::Find();
  if (!state || !pass) return;
  const auto& pages = challenge ? state->channengetaskmsg().indextask() : state->shopmsg().indextask();
  // Read before the refill, since trimming surplus tabs can remove the selected one.
  const int kept = TopTabList.selectedIndex();
  fillByPosition(
      TopTabList, pages, [](const auto& page) { return std::make_shared<BookmarkItem_BattlePass>(page); },
      [](BookmarkItem_BattlePass& cell, const auto& page) { cell.Refresh(page); });
  // Removing the selected entry leaves the last remaining one selected.
  if (kept >= 0 && TopTabList.selectedIndex() < 0 && !TopTabList.empty()) {
    // Example: sub-tab 3 was selected and 2 remain, so min(3, 1) selects position 1.
    TopTabList.setSelectedItem(TopTabList.ptrAt(std::min<std::size_t>(static_cast<std::size_t>(kept), TopTabList.size() - 1)));
  }
  const std::vector<std::int32_t> alerts = challenge ? pass->refreshChallengeTopAlert() : pass->refreshResourceTopAlert();
  // By page name: pages that share a name share the dot.
  for (const auto& tab : TopTabList.items()) {
    // Alerts are positions in pages, checked against its size before indexing. With pages named A,
    // B, A and an alert at 2, tabs 0 and 2 both get the dot.
    const bool dot = std::any_of(alerts.begin(), alerts.end(), [&](std::int32_t at) {
      return at >= 0 && at < pages.size() && pages[at].indexname() == tab->data.indexname();
    });
    tab->BookmarkAlertProperty.set(dot);
  }
}

void BattlePass_Model::RefreshChanllengQuest() {
  RefreshTopTabList(true);
  const Proto::ClienGetBattlePass* state = passState();
  if (!state) return;
  const Proto::BattlePassLeftIndex* page = selectedPage(state->channengetaskmsg().indextask());
  if (!page) {
    TaskList.clear();
    return;
  }
  // Refilling with the tasks alone first trims the timeindex entries appended last time, so adding
  // them again below does not pile them up: 4 tasks and 2 entries give 6 cells after each refresh.
  fillQuests(TaskList, page->task(), page->indexname());
  for (const auto& later : page->timeindex()) TaskList.add(std::make_shared<QuestItem>(true, later.indexname()));
}

void BattlePass_Model::RefreshExchange() {
  const Proto::ClienGetBattlePass* state = passState();
  if (!state) return;
  TotalBattlePassCoinProperty.set(state->battlepasscoin());
  // Must come before selectedPage, which looks up the page through the selected sub-tab.
  RefreshTopTabList(false);
  const Proto::BattlePassLeftIndex* page = selectedPage(state->shopmsg().indextask());
  if (!page) {
    ExchangeList.clear();
    return;
  }
  fillQuests(ExchangeList, page->changetask(), page->indexname());
}

void BattlePass_Model::BattlePass_Refresh() {
  // RefreshPage goes back to sub-tab 0 on the challenge and shop pages, so the choice is saved
  // here and restored after. With 2 saved and 3 tabs left, 2 is selected again; with 2 tabs left,
  // the choice RefreshPage made stands.
  const int kept = TopTabList.selectedIndex();
  RefreshPage(TabIndex());
  if (kept >= 0 && static_cast<std::size_t>(kept) < TopTabList.size()) TopTabList.SelectItem(kept);
  BattlePassManager* pass = BattlePassManager::Find();
  if (pass) {
    // Both flags are recomputed whichever tab is open, because the side-tab dots set below cover
    // pages that were not redrawn.
    pass->refreshResourceAlert();
    pass->refreshChallengeAlert();
  }
  const auto tab = [this](std::int32_t index) -> TabListItem* {
    for (std::size_t i = 0; i < LeftTabList.size(); ++i) {
      if (LeftTabList.ptrAt(i)->tabIndex == index) return LeftTabList.ptrAt(i);
    }
    return nullptr;
  };
  if (TabListItem* shop = tab(TabIndex_Exchange)) shop->BattlepassPageAlertProperty.set(BattlePassManager::HasResourceCompleted);
  if (TabListItem* challenge = tab(TabIndex_ChanllengQuest)) {
    challenge->BattlepassPageAlertProperty.set(BattlePassManager::HasChallengeCompleted);
  }
  if (TabListItem* daily = tab(TabIndex_DailyQuest)) {
    // No value leaves the dot as it was.
    if (const auto dot = dailyDot()) daily->BattlepassPageAlertProperty.set(*dot);
  }
}

void BattlePass_Model::BuyPass() {
  auto* ui = Corvane::UI::UIManager::Instance();
  // A pop-up that still exists is shown again; one that is gone yields null here and is loaded
  // anew. A failed load leaves the reference unchanged, so the next press tries again.
  if (Corvane::UI::UIInterface* open = buyPassView.get()) {
    open->show({});
  } else if (ui) {
    if (Corvane::UI::UIInterface* view = ui->LoadOtherViewNamed("Pop_BuyBattlePass_View")) buyPassView = plat::Ref<Corvane::UI::UIInterface>(*view);
  }
}

void BattlePass_Model::BuyLevel() {
  // Passed by position as level, maximum level, cost; the pop-up's show hands them on to its
  // model's Open in that order.
  const Corvane::UI::UIArgs args{curLevel, maxLevel, levelUpCost};
  auto* ui = Corvane::UI::UIManager::Instance();
  if (Corvane::UI::UIInterface* open = buyLevelView.get()) {
    open->show(args);
  } else if (ui) {
    if (Corvane::UI::UIInterface* view = ui->LoadOtherViewNamed("Pop_BuyLevel_View", args)) buyLevelView = plat::Ref<Corvane::UI::UIInterface>(*view);
  }
}

void BattlePass_Model::SetGoodsPrice(const std::string& text) {
  const auto list = ReadGoodsPrice(text);
  // Unreadable text changes no price and sends no event. A readable list broadcasts even if none
  // of its product ids match.
  if (!list) return;
  const BattlePassManager* pass = BattlePassManager::Find();
  for (const GoodsPriceItem& entry : list->goods) {
    if (const auto goods = pass ? pass->GetBuyItem(entry.productId) : nullptr) goods->cPrice = entry.price;
  }
  Messenger::Broadcast(EGameEvent::E_BattlePassGoods_Refresh);
}

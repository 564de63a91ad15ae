/*
 * Keeps the novice panel's lists in step with the manager's record and carries a choice down from
 * group to tab to task rows. Refreshes write into the lists position by position; a choice then
 * runs through SetSelectActivity or SetSelectSubType, which hold the row and rebuild the level
 * below it. After a refresh the remembered indexes, not the row pointers, bring a choice back. A
 * full refresh therefore fills the group list first and then selects, and the selection fills tabs
 * and tasks. Answers, pushes and taps reach these methods only between AddListener and
 * RemoveListener.
 */
#include "commerce/activity/NoviceActivity_Model.h"

#include <algorithm>
#include <string>
#include <utility>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/FestivalActivity_Model.h"
#include "commerce/activity/IndexedSelection.h"
#include "commerce/activity/NoviceActivity_View.h"
#include "commerce/store/StoreTexts.h"
#include "core/EGameEvent.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

// Row i of the list refreshed with wanted entry i, or made and appended when
// the list is shorter.
template <class Item, class Refresh, class Make>
void placeRow(plat::bind::ObservableList<Item>& list, std::size_t at, Refresh&& refresh, Make&& make) {
  // Callers must go up from 0 without gaps, because a missing row is appended at the end, whatever
  // its position. With 3 rows and 5 entries, positions 0 to 2 are refreshed and 3 and 4 are added.
  if (Item* row = list.ptrAt(at)) {
    refresh(*row);
  } else {
    list.add(make());
  }
}

// Cuts from the end, so the rows just placed keep their positions; a used of 0 empties the list.
template <class Item>
void dropRowsFrom(plat::bind::ObservableList<Item>& list, std::size_t used) {
  while (list.size() > used) list.removeAt(list.size() - 1);
}

// The held row's toggle off, the new one's on, its index remembered.
template <class Row>
void holdSelected(std::shared_ptr<Row>& held, std::optional<std::int32_t>& index, std::shared_ptr<Row> item) {
  // Off comes before on, so holding the same row again leaves its toggle on.
  if (held) held->ToggleProperty.set(false);
  held = std::move(item);
  // Reset ahead of the null check, so that holding no row also forgets the index.
  index.reset();
  if (!held) return;
  held->ToggleProperty.set(true);
  index = held->m_index;
}

bool belongs(const std::string& subType, std::int32_t index) { return FestivalActivity_Model::BelongsTo(subType, index); }

}  // namespace

NoviceActivity_Model::NoviceActivity_Model(plat::Ref<NoviceActivity_View> view) : m_view(std::move(view)) {
  registerProperty("Title", TitleProperty);
  registerProperty("CurDay", CurDayProperty);
  registerProperty("ActivityTime", ActivityTimeProperty);
  registerProperty("CompleteledCount", CompleteledCountProperty);
  registerProperty("SchedulePercent", SchedulePercentProperty);
  registerCollection("NodeList", NodeList);
  registerCollection("ActivityList", ActivityList);
  registerCollection("SubTypeList", SubTypeList);
  registerCollection("TaskList", TaskList);
}

const Proto::NewPlayerActivityInfo& NoviceActivity_Model::m_newPlayerActivity() {
  return FestivalActivityManager::noviceActivityInfo;
}

void NoviceActivity_Model::lastActivitySelecte(std::shared_ptr<NoviceActivityItem> item) {
  holdSelected(lastActivity_, activityIndex_, std::move(item));
}

void NoviceActivity_Model::lastSubTypeSelecte(std::shared_ptr<SubtypeItem> item) {
  holdSelected(lastSubType_, subTypeIndex_, std::move(item));
}

void NoviceActivity_Model::AddListener() {
  using E = EGameEvent;
  // Without this a second call would subscribe each handler twice, and one answer would refresh
  // the page twice.
  RemoveListener();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_GetAllNoviceActivity_Rsp, Listener<>(this, "GetAllNoviceActivity_Rsp", [this] { GetAllNoviceActivity_Rsp(); }));
  on(E::E_Select_Left_NoviceActivity,
     Listener<std::shared_ptr<NoviceActivityItem>>(
         this, "Select_Left_NoviceActivity",
         [this](const std::shared_ptr<NoviceActivityItem>& item) { Select_Left_NoviceActivity(item); }));
  on(E::E_Select_Novice_Subtype,
     Listener<std::shared_ptr<SubtypeItem>>(this, "Select_Novice_Subtype",
                                            [this](const std::shared_ptr<SubtypeItem>& tab) { Select_Novice_Subtype(tab); }));
  on(E::E_GetOneActivityAward_Rsp,
     Listener<std::string>(this, "GetOneActivityAward_Rsp", [this](const std::string&) { GetOneActivityAward_Rsp(); }));
  // The text that comes with this answer is not used: the current group is refreshed whichever
  // activity was answered.
  on(E::E_GetOneActivity_Rsp, Listener<std::string>(this, "RefreshNoviceActivity", [this](const std::string&) { RefreshSel(); }));
  on(E::E_PUSH_ACTIVTY_TASK, Listener<>(this, "PUSH_ACTIVTY_TASK", [this] { RefreshSel(); }));
}

// Borrowed from the held row and valid only while that row keeps this group, so use it at once and
// do not store it across a refresh. Null when no row is held or the row has no group.
const ActivityInfoItem* NoviceActivity_Model::group() const {
  return lastActivity_ ? lastActivity_->m_infoItem.get() : nullptr;
}

void NoviceActivity_Model::RefreshAllPage() {
  RefreshTopInfo();
  const auto* ui = UIManager::Instance();
  // Runs for the full answer as well as on showing, so while prevTag is still MainScreen the
  // answer also starts again from the first group.
  if (ui && ui->prevTag == UiTag::MainScreen) {
    lastActivitySelecte(nullptr);
    lastSubTypeSelecte(nullptr);
  }
  // Must come before the selection below, which picks from the rows as they stand now. Tabs and
  // task rows are not refreshed here directly; selecting the group does it.
  RefreshActivityList();
  if (activityIndex_) {
    SetSeletActForIndex(*activityIndex_);
  } else {
    selectFirstActivity();
  }
  RefreshActAlert();
}

void NoviceActivity_Model::RefreshTopInfo() {
  TitleProperty.set(FestivalActivityManager::noviceactivityName);
  CurDayProperty.set(FillLocalized("Dayth", m_newPlayerActivity().now_day()));
  // Restarts the countdown too, so each call begins it again from the record's times.
  if (NoviceActivity_View* view = m_view.get()) view->RefreshActivityTime();
  RefreshSchedule();
}

void NoviceActivity_Model::RefreshSchedule() {
  const Proto::ActivityCompleteTask& block = m_newPlayerActivity().complete_task();
  CompleteledCountProperty.set(block.complete_count());
  const NoviceSchedule schedule = NoviceSchedule::Of(block);
  SchedulePercentProperty.set(schedule.percent);
  for (std::size_t i = 0; i < schedule.nodes.size(); ++i) {
    const NoviceSchedule::Node& node = schedule.nodes[i];
    placeRow(
        NodeList, i, [&](NodeItem& row) { row.Refresh(node.task, node.x); },
        [&] { return std::make_shared<NodeItem>(node.task, node.x); });
  }
  dropRowsFrom(NodeList, schedule.nodes.size());
}

void NoviceActivity_Model::RefreshActivityList() {
  std::size_t used = 0;
  for (const FestivalActivityManager::Entry& entry : FestivalActivityManager::allNoviceActivitys) {
    // An empty entry takes no position: entries A, none, B give rows A at 0 and B at 1.
    if (!entry) continue;
    placeRow(
        ActivityList, used, [&](NoviceActivityItem& row) { row.Refresh(entry); },
        [&] { return std::make_shared<NoviceActivityItem>(entry); });
    ++used;
  }
  dropRowsFrom(ActivityList, used);
}

void NoviceActivity_Model::GetAllNoviceActivity_Rsp() {
  if (!FestivalActivityManager::allNoviceActivitys.empty()) {
    RefreshAllPage();
  } else if (auto* ui = UIManager::Instance()) {
    ui->Enter(UiTag::MainScreen);
  }
}

// Claiming changes the milestones and the rows but not the day or the end time, so the running
// countdown is left alone.
void NoviceActivity_Model::GetOneActivityAward_Rsp() {
  RefreshSchedule();
  RefreshSel();
}

void NoviceActivity_Model::RefreshSel() {
  RefreshActivityList();
  if (ActivityList.empty()) return;
  // The groups' dots are set here because refreshing a row clears its dot.
  RefreshActAlert();
  if (!activityIndex_) {
    selectFirstActivity();
    selectFirstSubType();
    return;
  }
  if (subTypeIndex_) {
    // Copied first, because selecting the group again also selects a tab and may overwrite
    // subTypeIndex_ on the way.
    const std::int32_t subIndex = *subTypeIndex_;
    SetSeletActForIndex(*activityIndex_);
    SetSelectSubForIndex(subIndex);
    return;
  }
  selectFirstSubType();
}

void NoviceActivity_Model::selectFirstActivity() {
  if (!ActivityList.empty()) SetSelectActivity(ActivityList.at(0));
}

void NoviceActivity_Model::selectFirstSubType() {
  if (!SubTypeList.empty()) SetSelectSubType(SubTypeList.at(0));
}

void NoviceActivity_Model::SetSeletActForIndex(std::int32_t index) {
  if (auto item = ActivitySelection::ItemOfIndexOrFirst(ActivityList, index)) SetSelectActivity(item);
}

void NoviceActivity_Model::SetSelectSubForIndex(std::int32_t index) {
  if (auto tab = ActivitySelection::ItemOfIndexOrFirst(SubTypeList, index)) SetSelectSubType(tab);
}

// Compares indexes and not pointers, as a row object can be reused for another group. The tab is
// forgotten before the new group is selected; otherwise RefreshMainPage would look for the old
// group's tab index instead of opening the first tab.
void NoviceActivity_Model::Select_Left_NoviceActivity(const std::shared_ptr<NoviceActivityItem>& item) {
  if (!item || (activityIndex_ && item->m_index == *activityIndex_)) return;
  lastSubTypeSelecte(nullptr);
  SetSelectActivity(item);
}

void NoviceActivity_Model::Select_Novice_Subtype(const std::shared_ptr<SubtypeItem>& tab) {
  if (!tab || (subTypeIndex_ && tab->m_index == *subTypeIndex_)) return;
  SetSelectSubType(tab);
}

void NoviceActivity_Model::SetSelectActivity(const std::shared_ptr<NoviceActivityItem>& item) {
  if (!item || !item->HasTask()) return;
  ActivityList.setSelectedItem(item.get());
  OnSelectActivity();
}

void NoviceActivity_Model::OnSelectActivity() {
  const std::shared_ptr<NoviceActivityItem> selected = ActivityList.selectedItem();
  if (!selected) return;
  if (!selected->m_infoItem) {
    // Puts the list's own selection back on the held row, so that list and model agree.
    ActivityList.setSelectedItem(lastActivity_.get());
    return;
  }
  // Must precede the page's rebuild: RefreshTaskList finds its group through the held row and
  // would otherwise show the previous group's tasks.
  lastActivitySelecte(selected);
  // The row keeps its group alive through the page's rebuild.
  const std::shared_ptr<const ActivityInfoItem> shown = selected->m_infoItem;
  RefreshMainPage(*shown);
}

void NoviceActivity_Model::RefreshMainPage(const ActivityInfoItem& shown) {
  // Set when the same group is refreshed, which keeps the player on their tab; empty after a tap
  // on another group.
  const std::optional<std::int32_t> remembered = subTypeIndex_;
  RefreshSubtypeList(shown);
  if (remembered) {
    SetSelectSubForIndex(*remembered);
  } else {
    selectFirstSubType();
  }
}

void NoviceActivity_Model::RefreshSubtypeList(const ActivityInfoItem& shown) {
  std::size_t used = 0;
  if (shown.subTypeList) {
    for (const Proto::ActivitySubType& subType : *shown.subTypeList) {
      // A tab shows when a task or exchange belongs to it by the rows' rule
      // (the row's text, trimmed, is the tab's index).
      const bool carried = std::any_of(shown.hasTasksubtypes.begin(), shown.hasTasksubtypes.end(),
                                       [&](const std::string& text) { return belongs(text, subType.index()); });
      if (!carried) continue;
      placeRow(
          SubTypeList, used, [&](SubtypeItem& tab) { tab.Refresh(subType); },
          [&] { return std::make_shared<SubtypeItem>(subType); });
      // Counts only the tabs shown. If sub-types 1, 2 and 3 exist and only 1 and 3 have rows, they
      // take positions 0 and 1.
      ++used;
    }
  }
  dropRowsFrom(SubTypeList, used);
}

void NoviceActivity_Model::SetSelectSubType(const std::shared_ptr<SubtypeItem>& tab) {
  SubTypeList.setSelectedItem(tab.get());
  OnSelectSubType();
  // Lights each tab's dot after the selection, once the tab rows have their final indexes.
  RefreshSubTypeAlert();
}

void NoviceActivity_Model::OnSelectSubType() {
  const std::shared_ptr<SubtypeItem> selected = SubTypeList.selectedItem();
  if (!selected) return;
  // Compared before lastSubTypeSelecte overwrites the index. A refresh of the same tab, such as
  // after a claim, keeps the scroll position; a new tab or a new group starts at the top.
  if (!subTypeIndex_ || *subTypeIndex_ != selected->m_index) {
    if (NoviceActivity_View* view = m_view.get()) view->ResetTaskScroll();
  }
  // The index stored here is the one RefreshTaskList filters by, so the two calls cannot be
  // swapped.
  lastSubTypeSelecte(selected);
  RefreshTaskList();
}

void NoviceActivity_Model::RefreshTaskList() {
  const ActivityInfoItem* shown = group();
  // With no group or tab chosen the rows stay as they are.
  if (!shown || !subTypeIndex_) return;
  const std::int32_t index = *subTypeIndex_;
  const std::string& actName = m_newPlayerActivity().act_name();
  std::size_t used = 0;
  if (shown->actTaskList) {
    for (const Proto::ActivityTask& task : *shown->actTaskList) {
      if (!belongs(task.sub_type(), index)) continue;
      placeRow(
          TaskList, used, [&](TaskItem& row) { row.Refresh(task, actName, true, true); },
          [&] { return std::make_shared<TaskItem>(task, actName, true, true); });
      ++used;
    }
  }
  // Goes on with the same counter, so exchanges follow the tasks. With 3 matching tasks and 2
  // matching exchanges, the exchanges take positions 3 and 4 and rows from 5 on are dropped. A
  // reused row may turn from a task into an exchange.
  if (shown->actExchangeTaskList) {
    for (const Proto::ActExchangeTask& exchange : *shown->actExchangeTaskList) {
      if (!belongs(exchange.sub_type(), index)) continue;
      placeRow(
          TaskList, used, [&](TaskItem& row) { row.Refresh(exchange, actName); },
          [&] { return std::make_shared<TaskItem>(exchange, actName); });
      ++used;
    }
  }
  dropRowsFrom(TaskList, used);
}

void NoviceActivity_Model::RefreshActAlert() {
  for (const auto& row : ActivityList.items()) {
    row->HasOverActivityProperty.set(row->m_infoItem && row->m_infoItem->HasOverTask(true));
  }
}

void NoviceActivity_Model::RefreshSubTypeAlert() {
  const ActivityInfoItem* shown = group();
  for (const auto& tab : SubTypeList.items()) {
    bool lit = false;
    if (shown) {
      const std::int32_t index = tab->m_index;
      // State 0 is what NodeItem calls State_Achive, reached and not yet received. The lambda is
      // generic because tasks and exchanges are different message types with the same two fields.
      // With no group held, all dots go off.
      auto claimable = [index](const auto& row) { return row.state() == 0 && belongs(row.sub_type(), index); };
      lit = (shown->actTaskList && std::any_of(shown->actTaskList->begin(), shown->actTaskList->end(), claimable)) ||
            (shown->actExchangeTaskList &&
             std::any_of(shown->actExchangeTaskList->begin(), shown->actExchangeTaskList->end(), claimable));
    }
    tab->HasOverActivityProperty.set(lit);
  }
}

/*
 * Drives the activities screen from the manager's festival list, in a chain: the selected activity
 * decides the bookmarks, and the selected bookmark decides the texts and rows shown. Server events
 * rebuild the left list with new items, and the selection is then found again by index, as the old
 * item objects are no longer in it. Clicks arrive as Messenger events and enter the same chain.
 * Each step reads lastActivity_ or lastSubType_ as set by the step before, so their order matters.
 * The blueprint customize entry has no bookmarks and fills a page of its own.
 */
#include "commerce/activity/FestivalActivity_Model.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/shipyard/ShipFactoryManager.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/IndexedSelection.h"
#include "core/WiringInventory.h"
#include "platform/log/Log.h"
#include "platform/text/Trim.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UrlOpener.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

// The whole text must be one number: "12" and "-3" are read, while "12a", " 12", "+5", an empty
// text and a value beyond 64 bits give none.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string festivalText(std::string_view key) { return plat::ui::Localization::Get(key); }

}  // namespace

FestivalActivity_Model::FestivalActivity_Model() {
  // The template's colour bindings read these before the first show: start on the plain colours.
  BgColorProperty.set(kPlainBgColor);
  LineColorProperty.set(kPlainLineColor);
  BlueMapCustomizeRecieveColorProperty.set(kNotReceivableColor);
  // The strings are the names the view binds to; a renamed one has to change on both sides, odd
  // spellings included.
  registerProperty("TypeIndex", TypeIndexProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("Describe", DescribeProperty);
  registerProperty("BgColor", BgColorProperty);
  registerProperty("LineColor", LineColorProperty);
  registerProperty("AdvertTitle", AdvertTitleProperty);
  registerProperty("NoticeTitle", NoticeTitleProperty);
  registerProperty("NoticeContext", NoticeContextProperty);
  registerProperty("BlueMapCustomizeContext", BlueMapCustomizeContextProperty);
  registerProperty("BlueMapCustomizeTime", BlueMapCustomizeTimeProperty);
  registerProperty("BlueMapCustomizeProgressLabel", BlueMapCustomizeProgressLabelProperty);
  registerProperty("BlueMapCustomizeProgress", BlueMapCustomizeProgressProperty);
  registerProperty("BlueMapCustomizeRecieveLabel", BlueMapCustomizeRecieveLabelProperty);
  registerProperty("BlueMapCustomizeRecieveColor", BlueMapCustomizeRecieveColorProperty);
  registerProperty("ChoosedShip", ChoosedShipProperty);
  registerProperty("BlueMapCustomizeShipName", BlueMapCustomizeShipNameProperty);
  registerProperty("BlueMapCustomizeShipIcon", BlueMapCustomizeShipIconProperty);
  registerCollection("ActivityList", ActivityList);
  registerCollection("BookmarkList", BookmarkList);
  registerCollection("TaskList", TaskList);
  // The commands capture this, so they must not be run once the model is gone.
  registerCommand("ChangeBlueMapCustomizeShip", [this] { ChangeBlueMapCustomizeShip(); });
  registerCommand("RecieveBlueMap", [this] { RecieveBlueMap(); });
  registerCommand("GetIntoUrl", [this] { GetIntoUrl(); });
}

void FestivalActivity_Model::lastActivitySelecte(std::shared_ptr<ActivityItem> item) {
  // The old item goes dark before the new one lights up. In this order, passing the item already
  // held leaves it lit. Null clears the selection and leaves the page kind as it was.
  if (lastActivity_) lastActivity_->ToggleProperty.set(false);
  lastActivity_ = std::move(item);
  if (!lastActivity_) return;
  lastActivity_->ToggleProperty.set(true);
  // Sets the page by kind; RefreshMainPage may still replace it with the empty page.
  TypeIndexProperty.set(lastActivity_->m_type);
}

void FestivalActivity_Model::lastSubTypeSelecte(std::shared_ptr<BookmarkItem> item) {
  if (lastSubType_) lastSubType_->ToggleProperty.set(false);
  lastSubType_ = std::move(item);
  if (lastSubType_) lastSubType_->ToggleProperty.set(true);
}

void FestivalActivity_Model::AddListener() {
  using E = EGameEvent;
  // Dropping the old subscriptions first keeps a second call from handling each event twice.
  RemoveListener();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_GetAllActivity_Rsp, Listener<>(this, "activities", [this] {
       if (!FestivalActivityManager::allActivitys.empty()) {
         RefreshAllPage();
       } else if (auto* ui = UIManager::Instance()) {
         ui->Enter(UiTag::MainScreen);
       }
     }));
  // The activity name is ignored: whichever entry was replaced, the current selection is read
  // again from the manager's list.
  on(E::E_GetOneActivity_Rsp, Listener<std::string>(this, "one activity", [this](const std::string&) { RefreshSel(); }));
  on(E::E_GetOneActivityAward_Rsp,
     Listener<std::string>(this, "activity award", [this](const std::string&) { RefreshSel(); }));
  on(E::E_PUSH_ACTIVTY_TASK, Listener<>(this, "activity push", [this] { RefreshSel(); }));
  on(E::E_Select_Left_Activity, Listener<std::shared_ptr<ActivityItem>>(
                                    this, "left activity",
                                    [this](const std::shared_ptr<ActivityItem>& item) { Select_Left_Activity(item); }));
  on(E::E_SelectSubtype, Listener<std::shared_ptr<BookmarkItem>>(
                             this, "bookmark", [this](const std::shared_ptr<BookmarkItem>& item) { SelectSubtype(item); }));
  on(E::E_ChooseBlueMapCustomizeShip,
     Listener<std::shared_ptr<Ship>>(this, "customize ship",
                                     [this](const std::shared_ptr<Ship>& ship) { ChooseBlueMapCustomizeShip(ship); }));
}

// Borrowed from the selected item. Use it at once, as selecting another item can free the record.
const ActivityInfoItem* FestivalActivity_Model::entry() const {
  return lastActivity_ ? lastActivity_->m_infoItem.get() : nullptr;
}

// Gives none for the other kinds, so the customize commands do nothing unless that page's entry is
// selected.
const ActivityInfoItem* FestivalActivity_Model::customizeEntry() const {
  const ActivityInfoItem* found = entry();
  return found && found->m_type == ActivityInfoItem::Type_BlueMapCustomizeInfo ? found : nullptr;
}

void FestivalActivity_Model::RefreshAllPage() {
  const auto* ui = UIManager::Instance();
  // Coming from the main screen starts afresh on the first activity; coming back from another
  // screen keeps the earlier selection.
  if (ui && ui->prevTag == UiTag::MainScreen) {
    lastActivitySelecte(nullptr);
    lastSubTypeSelecte(nullptr);
  }
  RefreshAllActivityList();
  if (lastActivity_) {
    SetSeletActForIndex(lastActivity_->m_index);
  } else {
    selectFirstActivity();
  }
  RefreshActAlert();
}

void FestivalActivity_Model::RefreshAllActivityList() {
  // Makes new items, while lastActivity_ still holds an old one with its old record. A caller has
  // to select again by index before showing anything from it.
  ActivityList.clear();
  for (const FestivalActivityManager::Entry& item : FestivalActivityManager::allActivitys) {
    if (item) ActivityList.add(std::make_shared<ActivityItem>(item));
  }
}

void FestivalActivity_Model::RefreshSel() {
  RefreshAllActivityList();
  if (ActivityList.empty()) return;
  RefreshActAlert();
  if (!lastActivity_) {
    selectFirstActivity();
    selectFirstBookmark();
    return;
  }
  // This kind has no bookmark to trigger a refresh, so its page is filled again by selecting the
  // activity itself.
  if (lastActivity_->m_type == ActivityInfoItem::Type_BlueMapCustomizeInfo) SetSeletActForIndex(lastActivity_->m_index);
  if (lastSubType_) {
    // A sub-tab of another kind than the activity cannot be found again by index in a meaningful
    // way, so the selection starts over at the top.
    if (lastSubType_->m_type == lastActivity_->m_type) {
      // Comes before the sub-tab step because it rebuilds BookmarkList, which that step searches.
      SetSeletActForIndex(lastActivity_->m_index);
      SetSelectSubForIndex(lastSubType_->m_index);
    } else {
      selectFirstActivity();
      selectFirstBookmark();
    }
    return;
  }
  selectFirstBookmark();
}

void FestivalActivity_Model::selectFirstActivity() {
  if (!ActivityList.empty()) SetSelectActivity(ActivityList.at(0));
}

void FestivalActivity_Model::selectFirstBookmark() {
  if (!BookmarkList.empty()) SetSelectSubType(BookmarkList.at(0));
}

void FestivalActivity_Model::SetSeletActForIndex(std::int32_t index) {
  if (auto item = ActivitySelection::ItemOfIndexOrFirst(ActivityList, index)) SetSelectActivity(item);
}

void FestivalActivity_Model::SetSelectSubForIndex(std::int32_t index) {
  if (auto item = ActivitySelection::ItemOfIndexOrFirst(BookmarkList, index)) SetSelectSubType(item);
}

void FestivalActivity_Model::Select_Left_Activity(const std::shared_ptr<ActivityItem>& item) {
  if (!item) return;
  // Compares index and kind rather than pointers, because a refresh replaces the item objects. A
  // click on the activity already shown changes nothing.
  if (lastActivity_ && item->m_index == lastActivity_->m_index && item->m_type == lastActivity_->m_type) return;
  // Forgotten before the switch; otherwise RefreshMainPage would carry the old sub-tab's index
  // over to the new activity instead of opening its first one.
  lastSubTypeSelecte(nullptr);
  SetSelectActivity(item);
}

void FestivalActivity_Model::SetSelectActivity(const std::shared_ptr<ActivityItem>& item) {
  ActivityList.setSelectedItem(item.get());
  OnSelectActivity();
}

void FestivalActivity_Model::OnSelectActivity() {
  const std::shared_ptr<ActivityItem> selected = ActivityList.selectedItem();
  if (!selected) return;
  // An item without a record cannot be shown, so the list's selection is put back to the activity
  // held before.
  if (!selected->m_infoItem) {
    ActivityList.setSelectedItem(lastActivity_.get());
    return;
  }
  // Must precede RefreshMainPage: the bookmarks take their kind from lastActivity_, and the rows
  // and dots are read from its record.
  lastActivitySelecte(selected);
  RefreshMainPage(*selected->m_infoItem);
}

void FestivalActivity_Model::RefreshMainPage(const ActivityInfoItem& shown) {
  RefreshSubtypeList(shown);
  // No bookmarks means either the customize page or nothing to show; in the second case the page
  // kind set a moment ago is replaced by the empty page.
  if (BookmarkList.empty()) {
    if (shown.m_type == ActivityInfoItem::Type_BlueMapCustomizeInfo) {
      RefreshBlueMapCustomize(shown);
    } else {
      TypeIndexProperty.set(kEmptyPage);
    }
    return;
  }
  // A sub-tab still held here comes from a refresh of the same screen, so the player stays on that
  // index.
  if (lastSubType_) {
    SetSelectSubForIndex(lastSubType_->m_index);
  } else {
    selectFirstBookmark();
  }
}

void FestivalActivity_Model::RefreshSubtypeList(const ActivityInfoItem& shown) {
  BookmarkList.clear();
  const std::int32_t kind = lastActivity_ ? lastActivity_->m_type : shown.m_type;
  // Takes any of the three optional record lists; the record type picks the BookmarkItem
  // constructor. A list that was not sent adds nothing.
  auto addAll = [this, kind](const auto& records) {
    if (!records) return;
    for (const auto& record : *records) BookmarkList.add(std::make_shared<BookmarkItem>(record, kind));
  };
  switch (kind) {
    case ActivityInfoItem::Type_Task:
    case ActivityInfoItem::Type_Exchange: addAll(shown.subTypeList); break;
    case ActivityInfoItem::Type_Advert: addAll(shown.adverts); break;
    case ActivityInfoItem::Type_Notice: addAll(shown.notices); break;
    // Other kinds get no bookmarks, and that is what leads the customize entry to its own page.
    default: break;
  }
}

void FestivalActivity_Model::SelectSubtype(const std::shared_ptr<BookmarkItem>& bookmark) {
  // A click on the open sub-tab is ignored, so its rows are not filled again.
  if (!bookmark || (lastSubType_ && bookmark->m_index == lastSubType_->m_index)) return;
  SetSelectSubType(bookmark);
}

void FestivalActivity_Model::SetSelectSubType(const std::shared_ptr<BookmarkItem>& bookmark) {
  BookmarkList.setSelectedItem(bookmark.get());
  OnSelectSubType();
  // Runs after the selection so that the dots match the activity and rows now on screen.
  RefreshSubTypeAlert();
}

void FestivalActivity_Model::OnSelectSubType() {
  const std::shared_ptr<BookmarkItem> selected = BookmarkList.selectedItem();
  if (!selected) return;
  // Scrolls to the top for a different sub-tab, not for a refresh of the same one, so a pushed row
  // does not make the list jump. The test needs the old lastSubType_ and so stands before its
  // replacement.
  if ((!lastSubType_ || selected->m_index != lastSubType_->m_index) && viewHooks.resetScroll) viewHooks.resetScroll();
  lastSubTypeSelecte(selected);
  switch (selected->m_type) {
    case ActivityInfoItem::Type_Task:
    case ActivityInfoItem::Type_Exchange:
      if (selected->m_activitySubType) {
        // Has to come before the rows: it sets the background colour from which RefreshTaskList
        // derives the green flag.
        RefreshTopInfo(*selected->m_activitySubType);
        RefreshTaskList();
      }
      break;
    case ActivityInfoItem::Type_Advert:
      if (selected->m_advert) RefreshAdvert(*selected->m_advert);
      break;
    case ActivityInfoItem::Type_Notice:
      if (selected->m_notice) RefreshNotice(*selected->m_notice);
      break;
    default: break;
  }
}

void FestivalActivity_Model::RefreshTopInfo(const Proto::ActivitySubType& subType) {
  TitleProperty.set(subType.title());
  DescribeProperty.set(subType.des());
  if (viewHooks.showActivityTexture) viewHooks.showActivityTexture(subType.bg_pic_url());
  // The whole picture address has to match; any other picture resets the plain colours, so the
  // special ones do not stick to the next sub-tab.
  const bool newYear = subType.bg_pic_url() == kNewYearPicture;
  BgColorProperty.set(newYear ? kNewYearBgColor : kPlainBgColor);
  LineColorProperty.set(newYear ? "FFE179" : kPlainLineColor);
}

// The rows name their sub-tab as text and the tab has a number, so they are compared as trimmed
// text: " 3 " belongs to tab 3, "03" does not.
bool FestivalActivity_Model::BelongsTo(const std::string& subType, std::int32_t index) {
  return plat::text::Trim(subType) == std::to_string(index);
}

void FestivalActivity_Model::RefreshTaskList() {
  const bool green = BgColorProperty.get() != kNewYearBgColor;
  const ActivityInfoItem* shown = entry();
  // Rows are listed when activity and sub-tab are of one kind; with a mismatch the list stays as
  // it is.
  if (!shown || !lastSubType_ || !lastSubType_->m_activitySubType || shown->m_type != lastSubType_->m_type) return;
  const std::int32_t index = lastSubType_->m_activitySubType->index();
  std::size_t used = 0;
  // Reuses the row objects in place: matching records overwrite rows from the top, and new rows
  // are made just past the end. With five rows on screen and three matches, rows 0 to 2 are
  // refreshed and the last two are removed from the end.
  auto place = [this, &used](auto&& refresh, auto&& make) {
    if (TaskItem* row = TaskList.ptrAt(used)) {
      refresh(*row);
    } else {
      TaskList.add(make());
    }
    ++used;
  };
  if (shown->m_type == ActivityInfoItem::Type_Task && shown->actTaskList) {
    for (const Proto::ActivityTask& task : *shown->actTaskList) {
      if (!BelongsTo(task.sub_type(), index)) continue;
      place([&](TaskItem& row) { row.Refresh(task, shown->actName, false, green); },
            [&] { return std::make_shared<TaskItem>(task, shown->actName, false, green); });
    }
  } else if (shown->m_type == ActivityInfoItem::Type_Exchange && shown->actExchangeTaskList) {
    for (const Proto::ActExchangeTask& exchange : *shown->actExchangeTaskList) {
      if (!BelongsTo(exchange.sub_type(), index)) continue;
      place([&](TaskItem& row) { row.Refresh(exchange, shown->actName); },
            [&] { return std::make_shared<TaskItem>(exchange, shown->actName); });
    }
  }
  while (TaskList.size() > used) TaskList.removeAt(TaskList.size() - 1);
}

void FestivalActivity_Model::RefreshAdvert(const Proto::Advert& advert) {
  AdvertTitleProperty.set(advert.sub_name());
  if (viewHooks.showUrlImage) viewHooks.showUrlImage(advert.pic_url());
}

void FestivalActivity_Model::RefreshNotice(const Proto::Notice& notice) {
  NoticeTitleProperty.set(notice.title());
  NoticeContextProperty.set(notice.context());
  if (viewHooks.showNoticeTexture) viewHooks.showNoticeTexture(notice.pic_url());
}

// "3/10" gives 0.3 and "12/10" is held at 1. A missing slash, a part that is not a whole number,
// as in "1/2/3", or a needed count of zero gives 0, so there is no division by zero.
float FestivalActivity_Model::ProgressValue(const std::string& progress) {
  const std::size_t slash = progress.find('/');
  if (slash == std::string::npos) return 0;
  const auto done = wholeNumber(std::string_view(progress).substr(0, slash));
  const auto needed = wholeNumber(std::string_view(progress).substr(slash + 1));
  if (!done || !needed || *needed == 0) return 0;
  return std::clamp(static_cast<float>(*done) / static_cast<float>(*needed), 0.0f, 1.0f);
}

void FestivalActivity_Model::RefreshBlueMapCustomize(const ActivityInfoItem& shown) {
  // The page shows one sub-type and one task, the first of each list; either may be missing.
  const Proto::ActivitySubType* subType =
      shown.subTypeList && !shown.subTypeList->empty() ? &shown.subTypeList->front() : nullptr;
  const Proto::ActivityTask* task = shown.actTaskList && !shown.actTaskList->empty() ? &shown.actTaskList->front() : nullptr;
  const std::string des = subType ? subType->des() : std::string();
  // The description holds two texts split at the first bar: "Build a ship|Two days" puts "Build a
  // ship" in the context and "Two days" in the time. Without a bar the whole text is the context
  // and the time is empty.
  const std::size_t bar = des.find('|');
  BlueMapCustomizeContextProperty.set(des.substr(0, bar));
  BlueMapCustomizeTimeProperty.set(bar == std::string::npos ? std::string() : des.substr(bar + 1));
  if (!task) {
    // No task: an empty page.
    BlueMapCustomizeProgressLabelProperty.set({});
    BlueMapCustomizeProgressProperty.set(0);
    // Null clears the name and icon too, so no ship of an earlier entry stays on the page.
    ChooseBlueMapCustomizeShip(nullptr);
    return;
  }
  BlueMapCustomizeProgressLabelProperty.set(task->progress());
  BlueMapCustomizeProgressProperty.set(ProgressValue(task->progress()));
  switch (task->state()) {
    case TaskItem::State_Ready:
      BlueMapCustomizeRecieveLabelProperty.set(festivalText("MainScreen_get"));
      BlueMapCustomizeRecieveColorProperty.set("B68629");
      break;
    case TaskItem::State_NotReady:
      // Same label as the ready state; the colour alone shows that the award cannot be taken yet.
      BlueMapCustomizeRecieveLabelProperty.set(festivalText("MainScreen_get"));
      BlueMapCustomizeRecieveColorProperty.set(kNotReceivableColor);
      break;
    case TaskItem::State_Done:
      BlueMapCustomizeRecieveLabelProperty.set(festivalText("Received"));
      BlueMapCustomizeRecieveColorProperty.set(kNotReceivableColor);
      break;
    default: break;
  }
  std::shared_ptr<Ship> ship;
  // Type 0 stands for no ship, which leaves the pointer null. The ship is taken from the task at
  // each refresh of this page, so a choice made on the screen lasts until then unless the task
  // carries it.
  if (task->exchange_ship_type() != 0) {
    if (const ShipFactoryManager* yard = ShipFactoryManager::Find()) {
      ship = yard->GetShipByShipType(static_cast<std::int8_t>(task->exchange_ship_type()));
    }
  }
  ChooseBlueMapCustomizeShip(std::move(ship));
}

// The pointer and the three properties change together here, so the page and the check in
// RecieveBlueMap agree on whether a ship is chosen. The ship's name is a text key and is
// translated before it is shown.
void FestivalActivity_Model::ChooseBlueMapCustomizeShip(std::shared_ptr<Ship> ship) {
  blueMapCustomizeShip = std::move(ship);
  ChoosedShipProperty.set(blueMapCustomizeShip != nullptr);
  BlueMapCustomizeShipNameProperty.set(blueMapCustomizeShip ? festivalText(blueMapCustomizeShip->name) : std::string());
  BlueMapCustomizeShipIconProperty.set(blueMapCustomizeShip ? blueMapCustomizeShip->buildIconPath() : std::string());
}

void FestivalActivity_Model::RefreshActAlert() {
  for (const auto& item : ActivityList.items()) {
    const bool counted = item->m_type == ActivityInfoItem::Type_Task || item->m_type == ActivityInfoItem::Type_Exchange;
    if (counted) {
      item->RefreshAlert();
    } else {
      // Set to false explicitly, so the other kinds show no dot in the left list.
      item->HasOverActivityProperty.set(false);
    }
  }
}

void FestivalActivity_Model::RefreshSubTypeAlert() {
  const ActivityInfoItem* shown = entry();
  for (const auto& bookmark : BookmarkList.items()) {
    if (bookmark->m_type != ActivityInfoItem::Type_Task && bookmark->m_type != ActivityInfoItem::Type_Exchange) continue;
    // Worked out anew for each bookmark, so the dot goes out once the last claimable row of its
    // tab has been claimed.
    bool lit = false;
    if (shown && bookmark->m_activitySubType) {
      const std::int32_t index = bookmark->m_activitySubType->index();
      // Uses the same sub-tab match as the row list, so a lit dot stands for a row of state 0
      // listed under that tab.
      auto claimable = [index](const auto& row) { return row.state() == 0 && BelongsTo(row.sub_type(), index); };
      if (bookmark->m_type == ActivityInfoItem::Type_Task && shown->actTaskList) {
        lit = std::any_of(shown->actTaskList->begin(), shown->actTaskList->end(), claimable);
      } else if (bookmark->m_type == ActivityInfoItem::Type_Exchange && shown->actExchangeTaskList) {
        lit = std::any_of(shown->actExchangeTaskList->begin(), shown->actExchangeTaskList->end(), claimable);
      }
    }
    bookmark->HasOverActivityProperty.set(lit);
  }
}

void FestivalActivity_Model::ChangeBlueMapCustomizeShip() {
  const ActivityInfoItem* shown = customizeEntry();
  if (!shown || !shown->actTaskList || shown->actTaskList->empty()) return;
  if (auto* ui = UIManager::Instance()) {
    // The pop-up takes its arguments by position: the task's sid, then the activity's name.
    ui->LoadOtherViewNamed("POP_ChooseShip", {shown->actTaskList->front().sid(), shown->actName});
  }
}

void FestivalActivity_Model::RecieveBlueMap() {
  const ActivityInfoItem* shown = customizeEntry();
  if (!shown) return;
  // Checked before the task: without a chosen ship the player gets a hint and no dialog opens.
  if (!blueMapCustomizeShip) {
    Corvane::UI::UITopManager::popWarning("Tip_ChooseShip");
    return;
  }
  if (!shown->actTaskList || shown->actTaskList->empty()) return;
  std::string text = festivalText("Tip_Confirm_RecieveBlueMapCustomize");
  // Fills in the first "{0}" of the translated text with the ship's name; a translation without
  // the mark is shown unchanged.
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
    text.replace(at, 3, festivalText(blueMapCustomizeShip->name));
  }
  // Copied because the dialog is answered later, when a reply may already have replaced the entry.
  // The callback holds neither the model nor the record, and it claims the award once.
  const std::string actName = shown->actName;
  const std::int32_t sid = shown->actTaskList->front().sid();
  Corvane::UI::UITopManager::popDialog(text, {}, [actName, sid] { FestivalActivityManager::Send_Get_Award(actName, sid, 1); });
}

bool FestivalActivity_Model::OpensInBrowser(const std::string& url) {
  return url.starts_with("https://") && plat::ui::IsOpenableUrl(url);
}

void FestivalActivity_Model::GetIntoUrl() {
  // Acts for an advert sub-tab alone, since the address is read from its advert record.
  if (!lastSubType_ || lastSubType_->m_type != ActivityInfoItem::Type_Advert || !lastSubType_->m_advert) return;
  const std::string& url = lastSubType_->m_advert->url();
  if (OpensInBrowser(url)) {
    plat::ui::OpenUrl(url);
  } else {
    // Anything else is an in-game page: the link reader takes known pages only.
    TaskItem::JumpToOtherPage(url);
  }
}

CORVANE_HOOK_TABLE(FestivalActivity_Model::Hooks, "FestivalActivity_Model::hooks", FestivalActivity_Model::hooks, removeActivityPage);

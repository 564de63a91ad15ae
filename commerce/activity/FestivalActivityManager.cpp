/*
 * Sends the activity requests, turns the replies into lists of shared entries and announces each
 * change through Messenger. A handler first reads its body, then changes the class-wide state,
 * then broadcasts, so a listener finds finished lists. Full and single replies prepare a list
 * aside and move it in, whereas a push edits rows inside entries that screens may be holding. Two
 * values carry over between calls: actIndex, the base handed to entries read from an activity, and
 * noviceActivityInfo, whose name goes into the schedule award request.
 */
#include "commerce/activity/FestivalActivityManager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "proto/Client.pb.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::read;
using Corvane::Net::ProtoBody::readWithStatus;

namespace {

using Entries = FestivalActivityManager::Entries;

// The writer holds message by reference, so it has to run before SendGameRequest returns; the
// messages passed in are locals of the callers.
void sendMessage(std::uint8_t sub, bool watched, const google::protobuf::MessageLite& message) {
  SendGameRequest(FestivalActivityManager::ACTIVITY_INFO, sub, watched,
                  [&message](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

// A task part that is present but has no rows counts as absent, which keeps empty records out of
// the list and stops a reply from replacing a filled entry with one.
bool hasTaskRows(const Proto::Activity& activity) {
  return activity.has_activity_task() && activity.activity_task().act_task_size() > 0;
}

bool hasExchangeRows(const Proto::Activity& activity) {
  return activity.has_activity_exchange() && activity.activity_exchange().act_exchange_task_size() > 0;
}

// Copies the rows and leaves the activity intact, as a single reply needs: the same const activity
// may be read for more than one entry. The base index is whatever actIndex holds at the time of
// the call.
FestivalActivityManager::Entry readActivity(const Proto::Activity& activity, bool asTasks) {
  auto entry = std::make_shared<ActivityInfoItem>();
  entry->ByteRead(FestivalActivityManager::actIndex, &activity, asTasks);
  return entry;
}

// The same, the part's rows moved out of the activity (read once per part).
FestivalActivityManager::Entry takeActivity(Proto::Activity& activity, bool asTasks) {
  auto entry = std::make_shared<ActivityInfoItem>();
  entry->ByteRead(FestivalActivityManager::actIndex, std::move(activity), asTasks);
  return entry;
}

// Serves adverts and notices alike; the type of source picks the ByteRead overload.
template <class Source>
FestivalActivityManager::Entry readPage(const Source& source) {
  auto entry = std::make_shared<ActivityInfoItem>();
  entry->ByteRead(source);
  return entry;
}

// Entries with the same index keep the order in which they were added. The comparison dereferences
// both pointers, so the list must hold no null entry here.
void sortEntries(Entries& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->m_index < b->m_index; });
}

// State counts before sid: (0, 12) stands ahead of (1, 3).
template <class Row>
auto rowKey(const Row& row) {
  return std::make_tuple(row.state(), row.sid());
}

// Puts update in place of the first row with its sid and moves it to where a
// stable sort by (state, sid) of the changed list puts it: after the rows of a
// smaller key and the rows of its key that stood before it. The other rows
// are sorted already, so two searches and one rotation do it. Returns whether
// a row had the sid.
template <class Row>
bool replaceRow(std::vector<Row>& rows, const Row& update) {
  // With a repeated sid the first row is taken and the later ones stay untouched.
  const auto held = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.sid() == update.sid(); });
  if (held == rows.end()) return false;
  const auto keyLess = [](const Row& a, const Row& b) { return rowKey(a) < rowKey(b); };
  // Binary search needs ordered rows. A list that is not yet in key order gets a full stable sort
  // instead, and later updates can then take the short way.
  if (!std::is_sorted(rows.begin(), rows.end(), keyLess)) {
    *held = update;
    std::stable_sort(rows.begin(), rows.end(), keyLess);
    return true;
  }
  *held = update;
  const auto before = rows.begin(), at = held, after = held + 1;
  // The row itself lies in neither range, so the sum is its final position. Searching for the
  // upper bound before it and the lower bound after it keeps rows of equal key in their old order.
  // With (0,1), (1,2), (1,3) and sid 3 going to state 0, from is 2 and the sum is 1 + 0, so the
  // row moves up to position 1.
  const auto target = (std::upper_bound(before, at, *held, keyLess) - before) +
                      (std::lower_bound(after, rows.end(), *held, keyLess) - after);
  const auto from = at - before;
  if (target < from) {
    std::rotate(before + target, at, after);
  } else if (target > from) {
    // Moving down shifts the rows in between one place up. The end is target + 1 because target
    // does not count the row itself: in (0,1), (1,2), (1,3), sid 1 going to state 2 has target 2,
    // and the rotation ends at position 3.
    std::rotate(at, after, before + target + 1);
  }
  return true;
}

// Shared by tasks and exchanges: rowOf takes the row out of an update and listOf picks the entry's
// matching list. An entry without that list is skipped. Updates run in the order sent, so the last
// one for a sid wins, and the name test keeps an equal sid of another activity from being
// overwritten.
template <class Updates, class RowOf, class ListOf>
void applyRows(ActivityInfoItem& entry, const Updates& updates, RowOf rowOf, ListOf listOf) {
  auto& rows = listOf(entry);
  if (!rows) return;
  for (const auto& update : updates) {
    if (update.act_name() == entry.actName) replaceRow(*rows, rowOf(update));
  }
}

// Passing false leaves exchanges out, so an affordable exchange alone does not light either
// button's dot.
bool anyClaimableTask(const Entries& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& e) { return e && e->HasOverTask(false); });
}

}  // namespace

bool FestivalActivityManager::Install() {
  return GeneralManager::SetFactory("FestivalActivityManager",
                                    [] { return std::make_unique<FestivalActivityManager>(); });
}

void FestivalActivityManager::UnInitialize() {
  hasActivity = hasnoviceActivity = false;
  activityIcon.clear();
  activityName.clear();
  actIndex = kDefaultActIndex;
}

void FestivalActivityManager::RegistNetHandler() {
  // The handlers are static functions and the wrapper captures just their address, so a
  // registration does not depend on this manager object staying alive.
  const auto on = [](std::int16_t id, void (*handler)(ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& b) { handler(b); });
  };
  on(FES_GET_ALL, &GetAllActivity_Rsp);
  on(FES_GET_ONE, &GetOneActivity_Rsp);
  on(FES_PUSH_ACTIVITY_TASK, &PushActivityTask);
  on(FES_GET_AWARD, &GetOneActivityAward_Rsp);
  on(FES_SHOW_AWARD_LIST, &ShowAwardList);
  on(OPEN_ACTIVITY_PAGE_RSP, &OPEN_ACTIVITY_PAGE);
  on(GET_ALL_NOVICE_ACTIVITY_RSP, &GetAllNoviceActivity_RSP);
  on(Get_All_GrowUp_Task, &GET_GROWUPACTIVITY);
  on(Get_GrowUp_Good, &Get_GrowUpTaskInfo);
}

// ---- requests

void FestivalActivityManager::SendGetAllActivity() { SendGameRequest(ACTIVITY_INFO, ACTIVITY_GetAllActivity, false); }

void FestivalActivityManager::SendGetOneActivity(const std::string& actName) {
  Proto::CLIENT_LOGIC_GET_ACTIVITY_TASK_INFO message;
  message.set_actname(actName);
  sendMessage(AACTIVITY_GetOneActivity, true, message);
}

void FestivalActivityManager::Send_Get_Award(const std::string& actName, std::int32_t missionSid, std::int32_t count) {
  Proto::CLIENT_LOGIC_GET_TASK_AWARD message;
  message.set_act_name(actName);
  message.set_mission_sid(missionSid);
  message.set_count(count);
  sendMessage(ACTIVITY_Get_Award, true, message);
}

void FestivalActivityManager::SendGetAllNoviceActivity() {
  SendGameRequest(ACTIVITY_INFO, ACTIVITY_GetAllNoviceActivity, false);
}

void FestivalActivityManager::SendGetScheduleAward(std::int32_t sid) {
  Proto::CLIENT_LOGIC_GET_COMPLETE_TASK_AWARD message;
  message.set_sid(sid);
  // The name comes from the last novice record, so that record must have arrived first; until then
  // the name sent is empty.
  message.set_act_name(noviceActivityInfo.act_name());
  sendMessage(ACTIVITY_GetScheduleAward, true, message);
}

void FestivalActivityManager::SendGetBlueMapAward(std::int32_t missionSid, std::int32_t shipType,
                                                  const std::string& actName) {
  Proto::CLIENT_LOGIC_SET_TASK_TARGET message;
  message.set_mission_sid(missionSid);
  // Narrowed to a signed byte: 127 stays 127, while 128 would go out as -128. The customize page
  // narrows the type in the same way when it looks the ship up.
  message.set_target_type(static_cast<std::int8_t>(shipType));
  message.set_act_name(actName);
  sendMessage(GetBlueMapAward_Req, false, message);
}

void FestivalActivityManager::SendGetGrowUpTaskInfo(std::int8_t state) {
  // The fund requests with an argument carry a bare value instead of a message: one byte here, one
  // integer in the award request.
  SendGameRequest(ACTIVITY_INFO, GetGrowUpTaskInfo, true, [state](ByteBuffer& b) { b.writeByte(state); });
}

void FestivalActivityManager::SendReceiveGrowUpTaskAward(std::int32_t needValue) {
  SendGameRequest(ACTIVITY_INFO, ReceiveGrowUpAward, true, [needValue](ByteBuffer& b) { b.writeInt(needValue); });
}

void FestivalActivityManager::SendGetGrowUpTaskGood() { SendGameRequest(ACTIVITY_INFO, GetGrowUpGood, true); }

// ---- queries

bool FestivalActivityManager::NeedAlert() { return anyClaimableTask(allActivitys); }

bool FestivalActivityManager::NoviceActivityNeedAlert() { return anyClaimableTask(allNoviceActivitys); }

// Returns a shared pointer, so the caller's entry outlives a later swap of the list. Null entries
// are passed over, and the first match wins.
FestivalActivityManager::Entry FestivalActivityManager::FindEntry(const Entries& list, std::int32_t index) {
  const auto found = std::find_if(list.begin(), list.end(), [index](const auto& e) { return e && e->m_index == index; });
  return found == list.end() ? nullptr : *found;
}

void FestivalActivityManager::CreateAwardPage(const Corvane::UI::UIArgs& args) {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->PopUnderRoot("POP_GetAwardSuccess", args);
}

// ---- replies

void FestivalActivityManager::GetAllActivity_Rsp(ByteBuffer& buffer) {
  auto reply = readWithStatus<Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO>(buffer);
  if (!reply.result().is_success()) {
    // A refusal drops the old list and shows the server's text; the event is not broadcast on this
    // path.
    allActivitys = {};
    hasActivity = false;
    PopServerWarning(reply.result().err_info());
    return;
  }
  if (!reply.has_act_info()) {
    allActivitys = {};
    return;
  }
  // Has to be stored before the loop, since takeActivity hands actIndex to each entry it reads.
  actIndex = reply.act_info().index();
  Entries list;
  for (Proto::Activity& activity : *reply.mutable_act_info()->mutable_activaty()) {
    // An activity with both kinds of rows gives two entries. Taking the task rows leaves the
    // exchange part in place, so the second test and take still find theirs.
    if (hasTaskRows(activity)) list.push_back(takeActivity(activity, true));
    if (hasExchangeRows(activity)) list.push_back(takeActivity(activity, false));
  }
  for (const Proto::AdvertInfo& advert : reply.advert_info()) list.push_back(readPage(advert));
  for (const Proto::NoticeInfo& notice : reply.notice_info()) list.push_back(readPage(notice));
  sortEntries(list);
  allActivitys = std::move(list);
  hasActivity = !allActivitys.empty();
  // With an empty list the icon, name and countdown keep their earlier values and hasActivity
  // alone tells the button's state.
  if (hasActivity) {
    activityIcon = reply.activity_pic();
    activityName = reply.activity_showname();
    activityTimeTips = reply.activity_count_down_tip();
    activityTime = reply.activity_count_down();
  }
  // Sent for an empty list too: the activities screen then goes back to the main screen.
  Messenger::Broadcast(EGameEvent::E_GetAllActivity_Rsp);
}

namespace {

// 3202 and 3204: the entries of the reply's activity replaced at their
// positions in a new list, or the novice list rebuilt from its record.
template <class Reply>
void applyOneActivity(const Reply& reply, const std::string& actName, EGameEvent event) {
  if (!reply.result().is_success()) {
    PopServerWarning(reply.result().err_info());
    return;
  }
  if (reply.has_activaty()) {
    const Proto::Activity& activity = reply.activaty();
    // Copies the pointers, not the records. Slots that are not replaced go on sharing their
    // entries with the old list.
    Entries list = FestivalActivityManager::allActivitys;
    // A replacement takes the place and index of the entry it replaces, so the list
    // stays in index order and screens find it again by its index.
    const auto replace = [&activity](FestivalActivityManager::Entry& entry, bool asTasks) {
      FestivalActivityManager::Entry fresh = readActivity(activity, asTasks);
      fresh->m_index = entry->m_index;
      entry = std::move(fresh);
    };
    for (auto& entry : list) {
      if (!entry || entry->actName != activity.act_name()) continue;
      // A part without rows leaves its old entry standing. The task part may have been read as
      // kind 1 or kind 6, so both are accepted, while the exchange part matches kind 2 alone.
      if (hasTaskRows(activity) &&
          (entry->m_type == ActivityInfoItem::Type_Task || entry->m_type == ActivityInfoItem::Type_BlueMapCustomizeInfo)) {
        replace(entry, true);
      }
      if (hasExchangeRows(activity) && entry->m_type == ActivityInfoItem::Type_Exchange) replace(entry, false);
    }
    FestivalActivityManager::allActivitys = std::move(list);
  } else if (reply.has_new_player_act()) {
    FestivalActivityManager::ByteReadNoviceActivity(reply.new_player_act());
  }
  // Also reached when the reply brings neither record, so listeners hear of a success that changed
  // nothing in the lists.
  Messenger::Broadcast(event, actName);
}

}  // namespace

void FestivalActivityManager::GetOneActivity_Rsp(ByteBuffer& buffer) {
  const auto reply = readWithStatus<Proto::LOGIC_CLIENT_GET_ACTIVITY_TASK_INFO>(buffer);
  applyOneActivity(reply, reply.actname(), EGameEvent::E_GetOneActivity_Rsp);
}

void FestivalActivityManager::GetOneActivityAward_Rsp(ByteBuffer& buffer) {
  const auto reply = readWithStatus<Proto::LOGIC_CLIENT_GET_TASK_AWARD>(buffer);
  applyOneActivity(reply, reply.act_name(), EGameEvent::E_GetOneActivityAward_Rsp);
}

void FestivalActivityManager::PushActivityTask(ByteBuffer& buffer) {
  const auto update = read<Proto::UpdateTask>(buffer);
  // Both lists get the same push; matching by activity name decides which entries it touches.
  RefreshActivityTask(allActivitys, update);
  RefreshActivityTask(allNoviceActivitys, update);
  Messenger::Broadcast(EGameEvent::E_PUSH_ACTIVTY_TASK);
}

void FestivalActivityManager::RefreshActivityTask(Entries& list, const Proto::UpdateTask& update) {
  // Changes the shared entries in place, so a screen sees the new rows without fetching its entry
  // again. A pointer kept to a single row stays valid but may show another row after a move.
  for (const Entry& entry : list) {
    if (!entry) continue;
    const std::int32_t kind = entry->m_type;
    if (kind == ActivityInfoItem::Type_Task || kind == ActivityInfoItem::Type_NewPlayer) {
      // A novice group passes through this block and the next one, as it can hold tasks and
      // exchanges. The list accessor returns a reference so that the replacement lands in the
      // entry itself.
      applyRows(
          *entry, update.acttask(), [](const Proto::UpdateActivityTask& u) -> const auto& { return u.activitytask(); },
          [](ActivityInfoItem& e) -> auto& { return e.actTaskList; });
    }
    if (kind == ActivityInfoItem::Type_Exchange || kind == ActivityInfoItem::Type_NewPlayer) {
      applyRows(
          *entry, update.exchangetask(),
          [](const Proto::UpdateActExchangeTask& u) -> const auto& { return u.actexchangetask(); },
          [](ActivityInfoItem& e) -> auto& { return e.actExchangeTaskList; });
    }
  }
}

void FestivalActivityManager::ShowAwardList(ByteBuffer& buffer) {
  const auto push = read<Proto::LOGIC_CLINET_PUSH_AWARD_ICON>(buffer);
  // A push without icons opens no empty pop-up.
  if (push.icon_size() == 0) return;
  std::vector<Proto::Icon> icons(push.icon().begin(), push.icon().end());
  CreateAwardPage({push.award_title(), std::move(icons)});
}

void FestivalActivityManager::OPEN_ACTIVITY_PAGE(ByteBuffer&) {
  if (hooks.openActivityPage) hooks.openActivityPage();
}

void FestivalActivityManager::GetAllNoviceActivity_RSP(ByteBuffer& buffer) {
  const auto reply = readWithStatus<Proto::LOGIC_CLIENT_GET_NEW_PLAYER_ACTIVITY_INFO>(buffer);
  if (!reply.result().is_success()) {
    // Unlike the festival list, the novice list survives a refusal; just the flag that shows its
    // button goes down.
    hasnoviceActivity = false;
    PopServerWarning(reply.result().err_info());
    return;
  }
  if (!reply.has_act_info()) return;
  hasnoviceActivity = reply.act_info().task_group_size() > 0;
  if (hasnoviceActivity) {
    noviceactivityIcon = reply.activity_pic();
    noviceactivityName = reply.activity_showname();
  }
  // Runs for zero groups as well, which empties the novice list, while the button's icon and name
  // stay as they were.
  ByteReadNoviceActivity(reply.act_info());
  Messenger::Broadcast(EGameEvent::E_GetAllNoviceActivity_Rsp);
}

void FestivalActivityManager::ByteReadNoviceActivity(const Proto::NewPlayerActivityInfo& info) {
  // Stored ahead of the loop because the entries take the activity name from the stored record.
  noviceActivityInfo = info;
  Entries list;
  list.reserve(static_cast<std::size_t>(info.task_group_size()));
  for (const Proto::ActivityTaskGroup& group : info.task_group()) {
    auto entry = std::make_shared<ActivityInfoItem>();
    entry->ByteRead(group, noviceActivityInfo.act_name());
    list.push_back(std::move(entry));
  }
  sortEntries(list);
  allNoviceActivitys = std::move(list);
}

void FestivalActivityManager::GET_GROWUPACTIVITY(ByteBuffer& buffer) {
  // The reads must follow the body's order: two flags, the text, then the message. The alert flag
  // comes first here but goes last in the broadcast.
  const bool alert = buffer.readBool();
  const bool shown = buffer.readBool();
  const std::string tip = buffer.readUTF();
  const auto fund = read<Proto::AllGrowUpTask>(buffer);
  // Replaced before the broadcasts, so listeners of the fund event find the new steps.
  allGrowUpTask.assign(fund.growuptasks().begin(), fund.growuptasks().end());
  Messenger::Broadcast(EGameEvent::E_GetGrowUpTaskInfo, fund.is_fund(), tip, fund.free());
  Messenger::Broadcast(EGameEvent::E_Fund_Refresh, shown, alert);
}

void FestivalActivityManager::Get_GrowUpTaskInfo(ByteBuffer& buffer) {
  // A new row from the table's last values (copy on write: earlier holders keep theirs).
  StoreViewManager* store = StoreViewManager::Find();
  std::shared_ptr<Goods> row = StoreViewManager::ReadGoodsRow(buffer, store);
  // Without a store manager the row is not kept anywhere here; the listeners still receive it.
  if (store) store->KeepGoodsRow(row);
  Messenger::Broadcast(EGameEvent::E_GetGrowUpTaskGood, row);
}

// The state is static and would otherwise leak from one test into the next. Hooks are cleared as
// well, so a test sets its own after this call.
void FestivalActivityManager::ResetForTests() {
  hooks = {};
  allActivitys.clear();
  allNoviceActivitys.clear();
  allGrowUpTask.clear();
  noviceActivityInfo.Clear();
  hasActivity = hasnoviceActivity = false;
  activityIcon.clear();
  activityName.clear();
  activityTimeTips.clear();
  noviceactivityIcon.clear();
  noviceactivityName.clear();
  activityTime = 0;
  actIndex = kDefaultActIndex;
}

CORVANE_HOOK_TABLE(FestivalActivityManager::Hooks, "FestivalActivityManager::hooks", FestivalActivityManager::hooks, openActivityPage);

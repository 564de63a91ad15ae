/*
 * Turns activity, novice group, advert and notice messages into one common record. A ByteRead that
 * finds its part sets the type, index and texts, copies or moves the rows out of the message and
 * sorts them, so the record does not point into the message afterwards. HasOverTask and
 * SubTypeHasOverTask then use m_type to choose which row lists to look at, while HasTask and
 * SubtypeHasTask go by the lists alone. The lists are optionals, and the queries treat an unset
 * list like an empty one.
 */
#include "commerce/activity/ActivityInfoItem.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "core/tools/ListTexts.h"

namespace {

// The 32-bit sum the key takes, wrapping as the server's ints do.
std::int32_t wrappedSum(std::int32_t a, std::int32_t b, std::int32_t c) {
  // Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic and cast back:
  // 2147483647 + 1 + 0 gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b) +
                                   static_cast<std::uint32_t>(c));
}

template <class Field>
auto copied(const Field& field) {
  return std::vector<typename Field::value_type>(field.begin(), field.end());
}

std::vector<Proto::ActivitySubType> wrappedSubTypes(
    const google::protobuf::RepeatedPtrField<Proto::ActivitySubType>& field) {
  auto out = copied(field);
  // Only the copies are changed, so this works for a const message too.
  for (Proto::ActivitySubType& sub : out) sub.set_des(ListTexts::ContextWrap(sub.des()));
  return out;
}

template <class Entries>
void sortByIndex(std::optional<Entries>& list) {
  if (!list || list->empty()) return;
  // The sort is stable, so entries with the same index keep the order they arrived in.
  std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.index() < b.index(); });
}

template <class Entries>
void sortByStateThenSid(std::optional<Entries>& list) {
  if (!list || list->empty()) return;
  std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) {
    // State outranks sid: rows (state 1, sid 3), (0, 9), (0, 4) end as (0, 4), (0, 9), (1, 3).
    if (a.state() != b.state()) return a.state() < b.state();
    return a.sid() < b.sid();
  });
}

template <class Entries>
bool anyInStateZero(const std::optional<Entries>& list) {
  return list && std::any_of(list->begin(), list->end(), [](const auto& e) { return e.state() == 0; });
}

template <class Entries>
void appendClaimableKeys(const std::optional<Entries>& list, std::string& out) {
  if (!list) return;
  for (const auto& e : *list) {
    // The comma goes before each key, the first included, and repeats are kept: two state-0 rows
    // of sub type a and one of b give ",a,a,b". A second list can therefore be appended to the
    // same text without a separator check.
    if (e.state() == 0) out += "," + e.sub_type();
  }
}

template <class Entries>
void appendDistinctKeys(const std::optional<Entries>& list, std::vector<std::string>& out) {
  if (!list) return;
  for (const auto& e : *list) {
    // The search also covers keys added by an earlier call, so a key found in both lists appears
    // once, at its first place. Keys b, a, b give b, a.
    if (std::find(out.begin(), out.end(), e.sub_type()) == out.end()) out.push_back(e.sub_type());
  }
}

// The parts and rows of a const activity are copied, those of a movable one moved.
template <class Activity>
auto& taskPart(Activity& activity) {
  if constexpr (std::is_const_v<Activity>) {
    return activity.activity_task();
  } else {
    // The mutable accessor would create a missing part, so readActivityPart comes here only after
    // has_activity_task() was true.
    return *activity.mutable_activity_task();
  }
}

template <class Activity>
auto& exchangePart(Activity& activity) {
  if constexpr (std::is_const_v<Activity>) {
    return activity.activity_exchange();
  } else {
    return *activity.mutable_activity_exchange();
  }
}

template <class Field>
auto moved(Field& field) {
  // Takes the contents out of the message's rows, so the caller must not count on those rows
  // afterwards.
  return std::vector<typename Field::value_type>(std::make_move_iterator(field.begin()),
                                                 std::make_move_iterator(field.end()));
}

template <class Part>
auto taskRows(Part& part) {
  if constexpr (std::is_const_v<Part>) {
    return copied(part.act_task());
  } else {
    return moved(*part.mutable_act_task());
  }
}

template <class Part>
auto exchangeRows(Part& part) {
  if constexpr (std::is_const_v<Part>) {
    return copied(part.act_exchange_task());
  } else {
    return moved(*part.mutable_act_exchange_task());
  }
}

// Reads the task or exchange part of an activity into the record.
template <class Activity>
void readActivityPart(ActivityInfoItem& item, std::int32_t index, Activity& activity, bool isTask) {
  const bool hasTasks = activity.has_activity_task() && activity.activity_task().act_task_size() > 0;
  const bool hasExchanges = activity.has_activity_exchange() && activity.activity_exchange().act_exchange_task_size() > 0;
  // isTask picks the part and there is no fallback: an activity holding only exchanges, read with
  // isTask true, leaves the record as it was.
  if (hasTasks && isTask) {
    auto& part = taskPart(activity);
    item.m_index = wrappedSum(index, activity.index(), part.index());
    item.actName = activity.act_name();
    // The mark in the activity name changes the type of a task part only. The rows are still
    // stored, so HasTask sees them, but HasOverTask gives false and SubTypeHasOverTask an empty
    // text for this type.
    item.m_type = item.actName.find(ActivityInfoItem::kBlueMapActivityMark) != std::string::npos
                      ? ActivityInfoItem::Type_BlueMapCustomizeInfo
                      : ActivityInfoItem::Type_Task;
    item.taskName = part.task_name();
    item.picUrl = part.pic_url();
    item.subTypeList = wrappedSubTypes(part.sub_type());
    item.actTaskList = taskRows(part);
  } else if (hasExchanges && !isTask) {
    auto& part = exchangePart(activity);
    item.m_type = ActivityInfoItem::Type_Exchange;
    item.m_index = wrappedSum(index, activity.index(), part.index());
    item.actName = activity.act_name();
    item.taskName = part.task_name();
    item.picUrl = part.pic_url();
    item.subTypeList = wrappedSubTypes(part.sub_type());
    item.actExchangeTaskList = exchangeRows(part);
  }
}

}  // namespace

void ActivityInfoItem::ByteRead(std::int32_t index, const Proto::Activity* activity, bool isTask) {
  // With a null activity nothing is read, and the lists the record already holds are just sorted
  // again.
  if (activity) readActivityPart(*this, index, *activity, isTask);
  SortList();
}

void ActivityInfoItem::ByteRead(std::int32_t index, Proto::Activity&& activity, bool isTask) {
  // The named parameter is an lvalue of non-const type, so the template picks the moving helpers
  // for the rows. The sub types are still copied.
  readActivityPart(*this, index, activity, isTask);
  SortList();
}

void ActivityInfoItem::ByteRead(const Proto::ActivityTaskGroup& group, const std::string& noviceActName) {
  m_type = Type_NewPlayer;
  m_index = group.index();
  actName = noviceActName;
  taskName = group.show_name();
  picUrl = group.pic();
  // Setting the three lists first means that a group without rows returns below with lists that
  // are set but empty, and without its sub types.
  subTypeList.emplace();
  actTaskList.emplace();
  actExchangeTaskList.emplace();
  if (group.act_task_size() == 0 && group.act_exchange_task_size() == 0) return;
  subTypeList = wrappedSubTypes(group.sub_type());
  actTaskList = copied(group.act_task());
  actExchangeTaskList = copied(group.act_exchange_task());
  SortList();
  // Runs after SortList because the keys are collected in row order, those of the task rows before
  // those of the exchange rows.
  hasTasksubtypes = SubtypeHasTask();
}

void ActivityInfoItem::ByteRead(const Proto::AdvertInfo& advert) {
  m_type = Type_Advert;
  m_index = advert.index();
  taskName = advert.name();
  picUrl = advert.pic_url();
  adverts = copied(advert.advert());
  sortByIndex(adverts);
}

void ActivityInfoItem::ByteRead(const Proto::NoticeInfo& notice) {
  m_type = Type_Notice;
  m_index = notice.index();
  taskName = notice.name();
  picUrl = notice.pic_url();
  notices = copied(notice.notice());
  for (Proto::Notice& n : *notices) n.set_context(ListTexts::ContextWrap(n.context()));
  sortByIndex(notices);
}

bool ActivityInfoItem::HasOverTask(bool needExchange) const {
  switch (m_type) {
    case Type_Task: return anyInStateZero(actTaskList);
    // needExchange affects only the exchange rows: a novice record whose one state-0 row is an
    // exchange gives true with it and false without it.
    case Type_NewPlayer: return anyInStateZero(actTaskList) || (needExchange && anyInStateZero(actExchangeTaskList));
    case Type_Exchange: return needExchange && anyInStateZero(actExchangeTaskList);
    default: return false;
  }
}

std::string ActivityInfoItem::SubTypeHasOverTask() const {
  std::string out;
  // A novice record passes both tests, so its exchange keys follow its task keys. Unlike
  // HasOverTask, this has no switch to leave exchanges out.
  if (m_type == Type_Task || m_type == Type_NewPlayer) appendClaimableKeys(actTaskList, out);
  if (m_type == Type_Exchange || m_type == Type_NewPlayer) appendClaimableKeys(actExchangeTaskList, out);
  return out;
}

std::vector<std::string> ActivityInfoItem::SubtypeHasTask() const {
  std::vector<std::string> out;
  appendDistinctKeys(actTaskList, out);
  appendDistinctKeys(actExchangeTaskList, out);
  return out;
}

bool ActivityInfoItem::HasTask() const {
  return (actTaskList && !actTaskList->empty()) || (actExchangeTaskList && !actExchangeTaskList->empty());
}

void ActivityInfoItem::SortList() {
  // Adverts and notices are not sorted here; their own ByteRead does that.
  sortByIndex(subTypeList);
  SortactTaskList();
  SortactExchangeTaskList();
}

void ActivityInfoItem::SortactTaskList() { sortByStateThenSid(actTaskList); }
void ActivityInfoItem::SortactExchangeTaskList() { sortByStateThenSid(actExchangeTaskList); }

#pragma once
// One entry of the activity screens' left-hand list: a task list, an exchange
// shop, an advert page, a notice page, a novice day group or the blueprint
// customize task, read from the activity messages, with the queries behind
// the red dots. The lists are copies of the message entries; a record is
// replaced whole when its activity comes again. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/Object.pb.h"

class ActivityInfoItem {
 public:
  static constexpr std::int32_t Type_Task = 1, Type_Exchange = 2, Type_Advert = 3, Type_Notice = 4,
                                Type_NewPlayer = 5, Type_BlueMapCustomizeInfo = 6;
  // An activity whose name holds this reads its task part as kind 6.
  static constexpr const char* kBlueMapActivityMark = "FestivalAct_blue";

  std::int32_t m_index = 0;
  std::int32_t m_type = 0;
  std::string actName;
  std::string taskName;
  std::string picUrl;
  std::optional<std::vector<Proto::ActivitySubType>> subTypeList;
  std::optional<std::vector<Proto::ActivityTask>> actTaskList;
  std::optional<std::vector<Proto::ActExchangeTask>> actExchangeTaskList;
  std::optional<std::vector<Proto::Advert>> adverts;
  std::optional<std::vector<Proto::Notice>> notices;
  std::vector<std::string> hasTasksubtypes;

  // The task part (isTask) or the exchange part of an activity; index is the
  // position key of the reply's activity list. A part without entries leaves
  // the record empty (kind 0).
  void ByteRead(std::int32_t index, const Proto::Activity* activity, bool isTask);
  // The same, taking the part's rows out of the activity (the other part stays).
  void ByteRead(std::int32_t index, Proto::Activity&& activity, bool isTask);
  // A day group of the novice activity named noviceActName.
  void ByteRead(const Proto::ActivityTaskGroup& group, const std::string& noviceActName);
  void ByteRead(const Proto::AdvertInfo& advert);
  void ByteRead(const Proto::NoticeInfo& notice);

  // Something of state 0: tasks for kinds 1 and 5, exchanges for kind 2 and
  // (after the tasks) kind 5 only with needExchange.
  bool HasOverTask(bool needExchange) const;
  // "," and the sub-tab key of every claimable entry, in list order.
  std::string SubTypeHasOverTask() const;
  // The distinct sub-tab keys of the tasks, then of the exchanges.
  std::vector<std::string> SubtypeHasTask() const;
  bool HasTask() const;

  void SortList();
  // Stable by (state, sid); the activities manager calls them after a push.
  void SortactTaskList();
  void SortactExchangeTaskList();
};

#pragma once
// The battle pass's wire in tests: tasks and exchange tasks, a pass state with
// two challenge pages and two shop pages holding entries in every state, and
// the reply bodies of the pass (a sized message, or the goods rows of 3215).
#include <cstdint>
#include <string>
#include <vector>

#include "proto/BattlePassClient.pb.h"
#include "tests/support/StoreWire.h"

namespace testing_support {

// A task or exchange task with its key fields; the title names the sid unless given.
template <class Task>
Task passEntry(const char* kind, std::int32_t sid, std::int32_t state, std::int32_t leftIndex, std::string title) {
  Task task;
  task.set_sid(sid);
  task.set_state(state);
  task.set_leftindex(leftIndex);
  task.set_title(title.empty() ? kind + std::to_string(sid) : std::move(title));
  return task;
}

inline Proto::BattlePassTask passTask(std::int32_t sid, std::int32_t state, std::int32_t leftIndex,
                                      std::string title = {}) {
  return passEntry<Proto::BattlePassTask>("task_", sid, state, leftIndex, std::move(title));
}

inline Proto::BattlePassExchangeTask exchangeTask(std::int32_t sid, std::int32_t state, std::int32_t leftIndex,
                                                  std::string title = {}) {
  return passEntry<Proto::BattlePassExchangeTask>("exchange_", sid, state, leftIndex, std::move(title));
}

// Level 3 with 50 of 200 experience, no pass bought, 120 pass coins.
// Challenge pages 1 "week_1" (tasks 13:2, 11:1, 12:0, 10:1, a locked part) and
// 2 "week_2" (20:2, 21:1); shop pages 5 "shop" (51:1, 50:2, 52:0) and 6 "shop" (60:1).
inline Proto::ClienGetBattlePass passState() {
  Proto::ClienGetBattlePass state;
  auto* pass = state.mutable_battlepassmsg();
  pass->set_battlepasslevel(3);
  pass->set_batllepassexp_int(50);
  pass->set_battlepassexp_levleup_int(200);
  pass->set_battlepass_maxlevel(50);
  pass->set_battlepass_levelup_cost(100);
  state.set_battlepasscoin(120);
  const auto challenge = [&](std::int32_t index, const char* name,
                             std::vector<std::pair<std::int32_t, std::int32_t>> tasks) {
    auto* page = state.mutable_channengetaskmsg()->add_indextask();
    page->set_index(index);
    page->set_indexname(name);
    for (const auto& [sid, st] : tasks) *page->add_task() = passTask(sid, st, index);
    return page;
  };
  const auto shop = [&](std::int32_t index, const char* name, std::vector<std::pair<std::int32_t, std::int32_t>> tasks) {
    auto* page = state.mutable_shopmsg()->add_indextask();
    page->set_index(index);
    page->set_indexname(name);
    for (const auto& [sid, st] : tasks) *page->add_changetask() = exchangeTask(sid, st, index);
  };
  challenge(1, "week_1", {{13, 2}, {11, 1}, {12, 0}, {10, 1}})->add_timeindex()->set_indexname("week_1_later");
  challenge(2, "week_2", {{20, 2}, {21, 1}});
  shop(5, "shop", {{51, 1}, {50, 2}, {52, 0}});
  shop(6, "shop", {{60, 1}});
  return state;
}

// A reply body that is one sized message.
inline Bytes sized(const google::protobuf::MessageLite& message) {
  Bytes b;
  return sizedMessage(b, message);
}

// The pass goods reply 3215: an int32 count, then each row id with its record.
inline Bytes passGoods(const std::vector<GoodsWire>& rows) {
  Bytes b;
  b.i32(static_cast<std::int32_t>(rows.size()));
  for (const GoodsWire& g : rows) goodsRow(b, g);
  return b;
}

inline Proto::BattlePassResult passResult(bool success, std::string notice) {
  Proto::BattlePassResult result;
  result.set_issuccess(success);
  result.set_notice(std::move(notice));
  return result;
}

}  // namespace testing_support

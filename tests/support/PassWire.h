#pragma once
// The battle pass's wire in tests: tasks and exchange tasks, a pass state with
// two challenge pages and two shop pages holding entries in every state, and
// the reply bodies of the pass (a sized message, or the goods rows of 3215).
#include <cstdint>
#include <optional>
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

// A pass edition of the goods reply 3215, its tip the name's "_tip".
inline GoodsWire passEdition(std::int16_t sid, std::string name, std::int32_t cents) {
  GoodsWire g;
  g.sid = sid;
  g.name = std::move(name);
  g.tip = g.name + "_tip";
  g.free = cents;
  return g;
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

// The login gift's refresh answer 1187: the due day and its wait, or no wait with the flag set.
inline Bytes giftRefresh(std::int32_t day, std::optional<std::int32_t> wait) {
  Bytes body;
  body.b(!wait).i8(static_cast<std::int8_t>(day));
  if (wait) body.i32(*wait);
  return body;
}

// What a claimed login gift leaves the player holding; the claim's answer sets these totals.
struct GiftTotals {
  std::int32_t crystal = 100, metal = 100, coin = 100, military = 0, dark = 0;
};

// The login gift's claim answer 1189: a success with the totals held after it and the next
// day, or a refusal "gift_refused"; then the next wait.
inline Bytes giftClaim(bool success, std::int32_t day, std::int32_t wait, const GiftTotals& held = {}) {
  Bytes body;
  body.b(success);
  if (success) {
    body.i32(held.crystal).i32(held.metal).i32(held.coin).i8(static_cast<std::int8_t>(day)).i32(held.military).i32(held.dark);
  } else {
    body.i8(static_cast<std::int8_t>(day)).text("gift_refused");
  }
  body.i32(wait);
  return body;
}

// The month card's reward record as 2054 pushes it: coin, metal and crystal, no props.
inline Bytes monthCardRecord(std::int32_t coin, std::int32_t metal, std::int32_t crystal) {
  Bytes body;
  body.i32(coin).i32(0).i8(0).i32(metal).i32(crystal);
  for (int i = 0; i < 4; ++i) body.i32(0);
  return body;
}

// The month card claim's success 2055: what the player then holds, no props.
inline Bytes monthCardClaimed(std::int32_t coin, std::int32_t metal, std::int32_t crystal) {
  Bytes body;
  body.b(true).i32(coin).i32(0).i8(0).i32(metal).i32(crystal);
  for (int i = 0; i < 4; ++i) body.i32(0);
  return body;
}

}  // namespace testing_support

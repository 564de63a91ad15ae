/*
 * Builds the replies of the pass, the login gift and the month card as payloads, then registers
 * them, framed, on a scripted server. The answers given to onFrames are fixed at install, so a
 * claim does not change what a later state request gets. Only 3060/21 is worked out per request,
 * because its reply has to echo the sid that was asked for.
 */
#include "tests/support/BattlePassScript.h"

#include <optional>

#include "tests/support/PassWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

Proto::BattlePassPropsIcon icon(const char* path, const char* count) {
  Proto::BattlePassPropsIcon i;
  i.set_path(path);
  i.set_count(count);
  return i;
}

// The int32 sid a claim or exchange asks for (after its main and sub ids); 0 when shorter.
std::int32_t requestedSid(const ServerRequest& request) {
  // The two ids take the first three bytes and the sid the next four, so 7 bytes is the shortest
  // payload that can be read whole.
  if (request.payload.size() < 7) return 0;
  // The sid is little-endian: 0C 00 00 00 from byte 3 on gives 12. The top byte is made unsigned
  // before the shift, since as a promoted int a value of 128 or more would reach the sign bit.
  return static_cast<std::int32_t>(request.payload[3] | (request.payload[4] << 8) | (request.payload[5] << 16) |
                                   (static_cast<std::uint32_t>(request.payload[6]) << 24));
}

}  // namespace

// Starts from the wire helper's pass state and adds what the road needs on top: season,
// experience, level records and the exchange row's details.
Proto::ClienGetBattlePass BattlePassScript::state() {
  Proto::ClienGetBattlePass s = passState();
  auto* pass = s.mutable_battlepassmsg();
  pass->set_battlepass_season("season_1");
  pass->set_battlepassexp("50/200");
  for (std::int32_t level = 1; level <= 4; ++level) pass->add_taskindex()->set_level(level);
  for (auto& page : *s.mutable_shopmsg()->mutable_indextask()) {
    for (auto& entry : *page.mutable_changetask()) {
      // Only entry 52 gets a cost and a gain here; the other shop entries stay as passState made
      // them. The cost of 10 has to agree with kExchangePrice.
      if (entry.sid() != kExchange) continue;
      *entry.add_need_propicon() = icon("IC_BattlePassCoin", "10");
      *entry.add_award_propicon() = icon("IC_mineral", "500");
      entry.set_exchange_times("Left:[FFFFFF]5[-]");
    }
  }
  return s;
}

std::vector<std::uint8_t> BattlePassScript::stateReply() { return sizedPayload(3213, state()); }

std::vector<std::uint8_t> BattlePassScript::awardReply(std::int32_t sid) {
  Proto::LogicGetMissionAward reply;
  reply.set_missionsid(sid);
  *reply.mutable_result() = passResult(true, "");
  return sizedPayload(3216, reply);
}

std::vector<std::uint8_t> BattlePassScript::tasksChanged() {
  Proto::UpdateMissions changes;
  *changes.add_task() = passTask(kClaimedTask, 2, 1);
  Proto::BattlePassTask ship = passTask(kShipTask, 0, 1);
  ship.set_task_type(6);
  *changes.add_task() = ship;
  return sizedPayload(3214, changes);
}

std::vector<std::uint8_t> BattlePassScript::goodsReply() {
  // The senior edition first: the pop-up puts the lower row id on the left.
  return bytesPayload(3215, passGoods({passEdition(kSeniorPass, "pass_senior", kSeniorPrice),
                                  passEdition(kPlainPass, "pass_plain", kPlainPrice)}));
}

std::vector<std::uint8_t> BattlePassScript::levelBought() { return sizedPayload(3217, passResult(true, "")); }

// A due gift is sent without a wait, not with a wait of 0: dueNow passes an empty optional,
// otherwise the 120 seconds go out.
std::vector<std::uint8_t> BattlePassScript::giftState(bool dueNow) {
  return bytesPayload(1187, giftRefresh(kGiftDay, dueNow ? std::nullopt : std::optional<std::int32_t>(kGiftWait)));
}

std::vector<std::uint8_t> BattlePassScript::giftClaimed(const GiftTotals& held) {
  return bytesPayload(1189, giftClaim(true, kGiftDay + 1, 86400, held));
}

std::vector<std::uint8_t> BattlePassScript::monthCardReward() { return bytesPayload(2054, monthCardRecord(30, 40, 50)); }

// The namespace is spelled out because this member hides the wire helper of the same name;
// unqualified, the call would find only the member, which takes no arguments.
std::vector<std::uint8_t> BattlePassScript::monthCardClaimed() {
  return bytesPayload(2055, testing_support::monthCardClaimed(30, 40, 50));
}

void BattlePassScript::installPass(ScriptedServer& server) {
  server.onFrames(3060, 20, {framedPayload(stateReply())});
  server.on(3060, 21, [](const ServerRequest& request) {
    return std::vector<Frame>{framedPayload(awardReply(requestedSid(request)))};
  });
  server.onFrames(3060, 22, {framedPayload(goodsReply())});
  server.onFrames(3060, 23, {framedPayload(levelBought())});
}

void BattlePassScript::installLoginGift(ScriptedServer& server, bool dueNow, const GiftTotals& held) {
  server.onFrames(3015, 10, {framedPayload(giftState(dueNow))});
  server.onFrames(3015, 7, {framedPayload(giftClaimed(held))});
}

void BattlePassScript::install(ScriptedServer& server) {
  installPass(server);
  // The empty braces leave the held totals at GiftTotals' own defaults.
  installLoginGift(server, false, {});
  server.onFrames(3015, 8, {framedPayload(monthCardClaimed())});
}

}  // namespace testing_support

// The corps workshop road's replies: techs, colony ships and the contribution store of
// "c1" with "me" as its master, over the workshop's corps tables.
#include "proto/CorpsClient.pb.h"
#include "proto/corpsStore.pb.h"
#include "tests/support/CorpsScript.h"
#include "tests/support/CorpsWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// The corps stock: mineral and coin after each step, crystal and metal kept.
constexpr std::int32_t kStockMineral = 5000, kStockCoin = 3000, kStockCrystal = 4000, kStockMetal = 4000;
// The shield's upgrade costs 700 mineral and 300 coin; the carrier 200 coin.
constexpr std::int32_t kUpgradedMineral = kStockMineral - 700, kUpgradedCoin = kStockCoin - 300;
// The amounts chain in the order the road is played, the upgrade first and the carrier's order
// after it: coin goes 3000, 2700, 2500 and mineral stays at 4300 once the upgrade is paid. A
// changed cost carries into each later reply.
constexpr std::int32_t kOrderedCoin = kUpgradedCoin - 200;
// One more than the scout's enter time of 100, so the two queue entries stay distinct.
constexpr std::int32_t kCarrierEnterTime = 101, kCarrierSeconds = 1800;
constexpr std::int32_t kContributionAfterBuy = 460;
// Two coins for the speed-up's 240 s.
constexpr std::int32_t kCoinAfterSpeedUp = CorpsScript::kWorkshopCoin - 2;

Bytes workshopReply(std::int16_t id) {
  Bytes b;
  b.i16(id);
  return b;
}

// Fields left unset keep the defaults of CorpsBodyWire, among them a tech level (allTech) of 3,
// which techUpgraded() raises to 4. Ship row 852 is present with a count of 0.
CorpsBodyWire workshopCorpsBody() {
  CorpsBodyWire body;
  body.levelSid = 2;
  body.uid = CorpsScript::kCorpsId;
  body.leaderUser = CorpsScript::kUserId;
  body.leaderRole = "Me";
  body.mineral = kStockMineral;
  body.coin = kStockCoin;
  body.crystal = kStockCrystal;
  body.metal = kStockMetal;
  body.techs = {101, 201, 501};
  body.members = {{.userId = CorpsScript::kUserId, .roleName = "Me", .position = 1, .level = 20, .rankScore = 90},
                  {.userId = "u2", .roleName = "Kite", .level = 8, .rankScore = 30}};
  body.ships = {{.sid = 851, .count = 1}, {.sid = 852, .count = 0}};
  body.queue = {{.shipType = CorpsScript::kScoutType, .enterTime = 100, .remain = CorpsScript::kHeadRemain,
                 .total = CorpsScript::kHeadTotal}};
  return body;
}

// The name's letter comes from the sid, 1 giving "goods_a" and 4 "goods_d", so sids must stay
// within 1 to 26. The unlock text is set for locked goods alone.
Proto::CorpsStoreGoods workshopGoods(std::int32_t sid, bool unlocked, std::int32_t cost, std::int32_t count) {
  Proto::CorpsStoreGoods g;
  g.set_sid(sid);
  g.set_name(std::string("goods_") + static_cast<char>('a' + sid - 1));
  g.set_icon_path("Icon_goods_" + std::to_string(sid));
  g.set_quality(sid);
  g.set_cost_value(cost);
  g.set_count(count);
  g.set_unlocked(unlocked);
  if (!unlocked) g.set_unlock_msg("corps_level_3");
  return g;
}

}  // namespace

SnapshotValues CorpsScript::workshopSnapshot() {
  SnapshotValues s;
  s.userId = kUserId;
  s.roleName = "Me";
  s.corpsId = kCorpsId;
  s.coin = kWorkshopCoin;
  s.mine = 40000;
  return s;
}

std::vector<std::uint8_t> CorpsScript::workshopInfo() {
  Bytes b = workshopReply(1168);
  b.b(true);
  return corpsBody(b, workshopCorpsBody()).data();
}

std::vector<std::uint8_t> CorpsScript::workshopBuffTimes() {
  Proto::LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME m;
  m.set_issuccess(true);
  auto* buff = m.add_corps_tech_buff();
  buff->set_type(kShieldType);
  buff->set_lasted_time(kShieldBuffLeft);
  return sizedPayload(1300, m);
}

std::vector<std::uint8_t> CorpsScript::techUpgraded() {
  // Succeeded, the shield's next level, the stock, the corps' tech level.
  Bytes b = workshopReply(1123);
  // Tech 102 takes the place of the 101 listed by workshopInfo(). The stock is sent as what
  // remains, 4300 mineral and 2700 coin, not as the cost.
  b.b(true).i16(102).i32(kUpgradedMineral).i32(kUpgradedCoin).i32(4);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::engineBought() {
  Proto::LOGIC_CLIENT_BUY_PERSONAL_TECH m;
  m.set_issuccess(true);
  m.set_buf_sid(kEngineBuff);
  m.set_contribute(kContributionAfterBuy);
  return sizedPayload(1287, m);
}

// The timer has remain equal to total, 1800 s each: none of the carrier's time has passed.
std::vector<std::uint8_t> CorpsScript::carrierOrdered() {
  Bytes b = workshopReply(1190);
  b.b(true).i32(kUpgradedMineral).i32(kOrderedCoin);
  queueEntry(b, {.shipType = kCarrierType, .enterTime = kCarrierEnterTime, .remain = kCarrierSeconds,
                 .total = kCarrierSeconds});
  return b.data();
}

// The coin here is the player's own, 5000 less 2, not the corps stock. The head had 300 s left;
// taking off 240 gives 60, and the reply says 57, 3 s lower. The total stays 600.
std::vector<std::uint8_t> CorpsScript::speededUp() {
  Bytes b = workshopReply(1192);
  b.b(true).i32(kCoinAfterSpeedUp);
  produceTimer(b, kHeadLeftAfterSpeedUp, kHeadTotal);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::carrierCancelled() {
  // The stock refunded; the cancelled ship is not the head.
  Bytes b = workshopReply(1167);
  // The coin returns from 2500 to 2700, the value before the order. The final false also means
  // that no timer is written after it.
  b.b(true).i32(kUpgradedMineral).i32(kUpgradedCoin).b(false);
  return b.data();
}

// The bare id fits only a queue that holds the scout alone, so push it before the carrier is
// ordered or after it is cancelled.
std::vector<std::uint8_t> CorpsScript::workshopShipFinished() {
  // No ship stays queued behind the scout: no timer follows.
  return workshopReply(1175).data();
}

std::vector<std::uint8_t> CorpsScript::workshopStore() {
  Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE m;
  m.set_next_refresh_time(3);
  const Proto::CorpsStoreGoods goods[] = {workshopGoods(1, false, 10, 5), workshopGoods(2, true, 15, 3),
                                          workshopGoods(3, false, 30, 5), workshopGoods(4, true, 25, 4)};
  for (const auto& g : goods) *m.add_corps_store_goods() = g;
  return sizedPayload(1340, m);
}

std::vector<std::uint8_t> CorpsScript::workshopExchanged() {
  Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE m;
  m.mutable_result_info()->set_is_success(true);
  m.set_sid(kBoughtGoodsSid);
  // The 3 repeats the count workshopStore() gives goods 2, so both must change together; buying 2
  // leaves 1.
  m.set_count(3 - kExchanged);
  return sizedPayload(1341, m);
}

// The answer depends on the two ids alone: no state is kept and the request's body is not read.
// The amounts therefore agree with each other only if the test upgrades, then orders, then
// cancels.
std::vector<Frame> CorpsScript::answerWorkshopRoad(const ServerRequest& request) {
  if (request.mainId == 3051) {
    if (request.subId == 1) return {framedPayload(workshopStore())};
    if (request.subId == 3) return {framedPayload(workshopExchanged())};
    return {};
  }
  if (request.mainId != 3021) return {};
  switch (request.subId) {
    case 12: return {framedPayload(applicants())};
    case 18: return {framedPayload(techUpgraded())};
    case 26: return {framedPayload(carrierCancelled())};
    case 27: return {framedPayload(workshopInfo())};
    case 34: return {framedPayload(carrierOrdered())};
    case 36: return {framedPayload(speededUp())};
    case 45: return {framedPayload(engineBought())};
    case 46: return {framedPayload(workshopBuffTimes())};
    default: return {};
  }
}

// install() runs first so that the workshop's answers are laid over the general ones; the other
// way round, shared requests such as 3021/27 would get the general replies.
void CorpsScript::installWorkshopRoad(ScriptedServer& server) {
  install(server);
  server.onFrames(FakeGameServer::kPlayerLoginReq, ServerRequest::kNoSub,
                  {FakeGameServer::loginReply(workshopSnapshot())});
  // These lists mirror the cases of answerWorkshopRoad(). A new case needs its number here too, or
  // the request never reaches it.
  for (const std::int32_t sub : {12, 18, 26, 27, 34, 36, 45, 46}) server.on(3021, sub, answerWorkshopRoad);
  for (const std::int32_t sub : {1, 3}) server.on(3051, sub, answerWorkshopRoad);
}

}  // namespace testing_support

/*
 * Builds the payloads that answer a client's corps requests and registers them on the scripted
 * server. Small builders write one payload each, starting with its message id; the dispatchers
 * pick builders by the request's main and sub id and frame the result, and the install methods tie
 * request ids to dispatchers or to ready-made frames. Nothing is remembered between requests, so a
 * repeated request gets the same bytes again. The stock figures therefore agree with each other
 * only when the client donates, produces and cancels in that order. A request id without a case in
 * its dispatcher yields no frames.
 */
#include "tests/support/CorpsScript.h"

#include <string>

#include "proto/CorpsClient.pb.h"
#include "proto/corpsStore.pb.h"
#include "tests/support/BossRaidScript.h"
#include "tests/support/CorpsWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// The corps stock after each step: mineral, then corps coin.
constexpr std::int32_t kMineral = 300, kCoin = 400;
constexpr std::int32_t kDonation = 50;
// Taken from the stock as it stands after the donation: 300 + 50 - 100 leaves 250 mineral, and 400
// - 200 leaves 200 coin.
constexpr std::int32_t kProduceMineral = 100, kProduceCoin = 200;
// The positions of a corps' master and of a member without a post.
constexpr std::int16_t kMasterPosition = 1, kMemberPosition = 0;
constexpr std::int32_t kHandedLeadCrystal = 1000;

// The id has to be written before anything else, so the hand-written builders start here and
// append their fields in wire order. The protobuf replies skip this and pass their id to
// sizedPayload.
Bytes replyOf(std::int16_t id) {
  Bytes b;
  b.i16(id);
  return b;
}

// The corps "c1" of the roads with the mineral stock given, the player of that id its
// assistant.
CorpsBodyWire roadCorpsBody(std::int32_t mineral, const std::string& userId = CorpsScript::kUserId) {
  // Fields not set here, the leader's id and role among them, keep the defaults of CorpsBodyWire;
  // masterlessBody and handedLeadInfo change them afterwards.
  CorpsBodyWire body;
  body.levelSid = 2;
  body.uid = CorpsScript::kCorpsId;
  body.mineral = mineral;
  body.coin = kCoin;
  body.techs = {901, 1701, 1901};
  // The player's id must differ from "u2" and from kLeaderId, or two members would share one id
  // and the changes made by id further down would hit both rows.
  body.members = {{.userId = "u2", .roleName = "Two", .level = 8, .rankScore = 30, .activity = 20},
                  {.userId = userId, .roleName = "Me", .position = 2, .level = 12, .rankScore = 50},
                  {.userId = CorpsScript::kLeaderId,
                   .roleName = "Leader",
                   .position = kMasterPosition,
                   .level = 20,
                   .rankScore = 90}};
  // The second ship type is listed with a count of 0, so a reader also meets a row with no ships
  // in it.
  body.ships = {{.sid = 801, .count = 2}, {.sid = 802, .count = 0}};
  body.queue = {{.shipType = CorpsScript::kQueuedType, .enterTime = 100, .remain = CorpsScript::kQueuedRemain,
                 .total = CorpsScript::kQueuedTotal}};
  return body;
}

// The list's rows: the open corps "c1" (no limits), the closed "c9" and "c5", which
// takes applications.
CorpsListRowWire openCorpsRow() {
  // The condition tells the three rows apart: 1 is open, 2 takes applications, 3 is closed.
  return {.levelSid = 2, .uid = CorpsScript::kCorpsId, .name = "Open", .info = "all welcome", .condition = 1,
          .levelLimit = 0, .honorLimit = 0};
}
CorpsListRowWire closedCorpsRow() {
  return {.levelSid = 1, .uid = CorpsScript::kClosedCorpsId, .name = "Closed", .info = "none", .condition = 3,
          .levelLimit = 0, .honorLimit = 0};
}

CorpsListRowWire applyCorpsRow() {
  return {.levelSid = 1, .uid = "c5", .name = "Rival", .info = "apply first", .condition = 2, .levelLimit = 0,
          .honorLimit = 0};
}

Bytes corpsListReply(std::int16_t id, const std::vector<CorpsListRowWire>& rows) {
  Bytes b = replyOf(id);
  // The row count travels in one byte, so a list may hold at most 255 rows; 256 would be written
  // as 0 with the rows still following.
  b.u8(static_cast<std::uint8_t>(rows.size()));
  for (const auto& row : rows) corpsListRow(b, row);
  return b;
}

// For replies that consist of the success flag alone, with no data behind it.
std::vector<std::uint8_t> flaggedCorpsReply(std::int16_t id) {
  Bytes b = replyOf(id);
  b.b(true);
  return b.data();
}

}  // namespace

std::vector<std::uint8_t> CorpsScript::corpsInfo() {
  Bytes b = replyOf(1168);
  b.b(true);
  return corpsBody(b, roadCorpsBody(kMineral)).data();
}

std::vector<std::uint8_t> CorpsScript::applicants() {
  Bytes b = replyOf(1113);
  // The count is written by hand and must match the corpsMember calls below. It takes two bytes
  // here, unlike the single byte of the corps list.
  b.i16(2);
  corpsMember(b, {.userId = "a1", .roleName = "Applicant", .level = 6, .applied = true});
  corpsMember(b, {.userId = "a2", .roleName = "Second", .level = 4, .applied = true});
  return b.data();
}

std::vector<std::vector<std::uint8_t>> CorpsScript::memberPushes() {
  Bytes joined = replyOf(1112);
  // The same "a1" as in the applicants, now without the applied mark: the applicant has become a
  // member.
  corpsMember(joined, {.userId = "a1", .roleName = "Applicant", .level = 6});
  Bytes title = replyOf(1110);
  title.text("u2").i16(3);
  Bytes leader = replyOf(1116);
  leader.text("lead").text("u2");
  Bytes notice = replyOf(1157);
  noticeLine(notice, 31, 2, "a1 joined", 1000);
  return {joined.data(), title.data(), leader.data(), notice.data()};
}

std::vector<std::uint8_t> CorpsScript::donated() {
  Bytes b = replyOf(1156);
  // Mine left, the stock's mineral, the contribution, the week's contribution, unused.
  b.b(true).i32(150).i32(kMineral + kDonation).i32(kDonation).i32(kDonation).i32(0);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::produced() {
  Bytes b = replyOf(1190);
  // Follows a donation: 250 mineral and 200 coin are left. The new queue entry has its whole time
  // remaining, as remain and total are equal.
  b.b(true).i32(kMineral + kDonation - kProduceMineral).i32(kCoin - kProduceCoin);
  queueEntry(b, {.shipType = kProducedType, .enterTime = kProducedEnterTime, .remain = kProducedSeconds,
                 .total = kProducedSeconds});
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::shipFinished() {
  Bytes b = replyOf(1175);
  // Remaining and total time are equal, so the timer starts full.
  produceTimer(b, kProducedSeconds, kProducedSeconds);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::cancelled() {
  Bytes b = replyOf(1167);
  // The stock refunded, then the head leaves with no ship behind it (no timer).
  b.b(true).i32(kMineral + kDonation).i32(kCoin).b(true);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::personalTechBought() {
  Proto::LOGIC_CLIENT_BUY_PERSONAL_TECH m;
  m.set_issuccess(true);
  // This id is also the first of the techs in the road corps' body, so the two should change
  // together.
  m.set_buf_sid(901);
  m.set_contribute(20);
  return sizedPayload(1287, m);
}

std::vector<std::uint8_t> CorpsScript::buffTimes() {
  Proto::LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME m;
  m.set_issuccess(true);
  auto* buff = m.add_corps_tech_buff();
  buff->set_type(kPersonalTechType);
  buff->set_lasted_time(kBuffSeconds);
  return sizedPayload(1300, m);
}

std::vector<std::uint8_t> CorpsScript::store() {
  Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE m;
  m.set_next_refresh_time(7200);
  auto* open = m.add_corps_store_goods();
  open->set_sid(kGoodsSid);
  open->set_name("goods_shield");
  open->set_cost_value(15);
  open->set_count(3);
  open->set_unlocked(true);
  // The locked item leaves its unlocked flag and count unset and carries a message instead, so the
  // list shows both kinds.
  auto* locked = m.add_corps_store_goods();
  locked->set_sid(kGoodsSid + 1);
  locked->set_name("goods_engine");
  locked->set_cost_value(40);
  locked->set_unlock_msg("corps_level_3");
  return sizedPayload(1340, m);
}

std::vector<std::uint8_t> CorpsScript::exchanged() {
  Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE m;
  // Success sits in a nested message here, not in a flag of its own as in the other protobuf
  // replies; the mutable accessor creates that message.
  m.mutable_result_info()->set_is_success(true);
  m.set_sid(kGoodsSid);
  m.set_count(1);
  return sizedPayload(1341, m);
}

std::vector<std::uint8_t> CorpsScript::left() {
  Bytes b = replyOf(1104);
  b.b(true);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::corpsList() {
  return corpsListReply(1027, {closedCorpsRow(), openCorpsRow(), applyCorpsRow()}).data();
}

std::vector<std::uint8_t> CorpsScript::searched() {
  return corpsListReply(1115, {closedCorpsRow(), openCorpsRow()}).data();
}

std::vector<std::uint8_t> CorpsScript::joinRoadInfo(const std::string& userId) {
  Bytes b = replyOf(1168);
  // Same layout as corpsInfo, but with the join road's mineral stock and the caller's player as
  // the assistant.
  b.b(true);
  return corpsBody(b, roadCorpsBody(kJoinRoadMineral, userId)).data();
}

std::vector<std::uint8_t> CorpsScript::joined(const std::string& userId) {
  // Succeeded, joined, then the corps.
  Bytes b = replyOf(1029);
  b.b(true).b(true);
  return corpsBody(b, roadCorpsBody(kJoinRoadMineral, userId)).data();
}

std::vector<std::uint8_t> CorpsScript::allocated() {
  Proto::LOGIC_CLIENT_ALLOCATE_MINERAL m;
  m.set_issuccess(true);
  // Counts from the same stock that joinRoadInfo reports, so what is left fits the corps the
  // client has already been shown.
  m.set_mineral(kJoinRoadMineral - kJoinRoadAllocation);
  return sizedPayload(1289, m);
}

std::vector<std::uint8_t> CorpsScript::mailed() { return flaggedCorpsReply(1195); }

std::vector<std::uint8_t> CorpsScript::nameAccepted() { return flaggedCorpsReply(2025); }

std::vector<std::uint8_t> CorpsScript::founded(const std::string& userId) {
  Bytes b = replyOf(1028);
  // One flag precedes the corps here, where joined writes two; the reader would lose its place in
  // the body if they were mixed up.
  b.b(true);
  return corpsBody(b, roadCorpsBody(kJoinRoadMineral, userId)).data();
}

std::vector<std::uint8_t> CorpsScript::edited() {
  // The language, the introduction, the two limits and the condition as kept.
  Bytes b = replyOf(1103);
  b.b(true).u8(2).text("about").i16(5).i16(3).u8(2);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::leadHanded(const std::string& userId) {
  Bytes b = replyOf(1116);
  // The former leader comes first, then the new one.
  b.text(kLeaderId).text(userId);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::handedLeadInfo(const std::string& userId) {
  CorpsBodyWire body = roadCorpsBody(kJoinRoadMineral, userId);
  body.leaderUser = userId;
  body.leaderRole = "Me";
  // Crystal enough for the master's order of a ship of the first type.
  body.crystal = kHandedLeadCrystal;
  for (CorpsMemberWire& member : body.members) {
    // Both tests run for each member, so the player must not be the leader: with equal ids the
    // second line would undo the first and leave the corps without a master.
    if (member.userId == userId) member.position = kMasterPosition;
    if (member.userId == kLeaderId) member.position = kMemberPosition;
  }
  Bytes b = replyOf(1168);
  b.b(true);
  return corpsBody(b, body).data();
}

namespace {

// The road corps with no master: its leader a member, no leader named.
CorpsBodyWire masterlessBody(const std::string& userId) {
  CorpsBodyWire body = roadCorpsBody(CorpsScript::kJoinRoadMineral, userId);
  body.leaderUser.clear();
  body.leaderRole.clear();
  // Clearing the leader's name is not enough, since the member row still holds the master's
  // position; both have to go for the body to agree with itself.
  for (CorpsMemberWire& member : body.members) {
    if (member.position == kMasterPosition) member.position = kMemberPosition;
  }
  return body;
}

}  // namespace

void CorpsScript::installMasterless(ScriptedServer& server, const std::string& userId) {
  // One body serves both replies, so the corps seen on joining and the one fetched later are the
  // same.
  const CorpsBodyWire body = masterlessBody(userId);
  Bytes joined = replyOf(1029);
  joined.b(true).b(true);
  Bytes info = replyOf(1168);
  info.b(true);
  server.onFrames(3021, 3, {framedPayload(corpsBody(joined, body).data())});
  server.onFrames(3021, 27, {framedPayload(corpsBody(info, body).data())});
}

void CorpsScript::installHandedLead(ScriptedServer& server, const std::string& userId) {
  // The order matters: the joined corps still shows the old leader as master, and the second frame
  // then hands the lead to the player. The later 3021/27 reply shows the state after that change.
  server.onFrames(3021, 3, {framedPayload(joined(userId)), framedPayload(leadHanded(userId))});
  server.onFrames(3021, 27, {framedPayload(handedLeadInfo(userId))});
  server.onFrames(3021, 7, {framedPayload(published())});
}

std::vector<std::uint8_t> CorpsScript::appointed() {
  // Succeeded, kind 2 (a position given), the member and the position.
  Bytes b = replyOf(1109);
  b.b(true).u8(2).text(kOfficerTarget).i16(kAppointedPosition);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::kicked() {
  Bytes b = replyOf(1031);
  b.b(true).text(kOfficerTarget);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::noticeLines() {
  Bytes b = replyOf(1196);
  // The count goes out before the lines, so kNoticeLines must equal the number of noticeLine calls
  // below. The lines run from the highest id and time down.
  b.i16(kNoticeLines);
  noticeLine(b, 43, 2, "u2 joined", 3000);
  noticeLine(b, 42, 1, "level up", 2000);
  noticeLine(b, 41, 3, "tax set", 1000);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::published() {
  Bytes b = replyOf(1102);
  b.b(true).text(kPublished);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::noticeRemoved() { return flaggedCorpsReply(1201); }

std::vector<std::uint8_t> CorpsScript::accepted() {
  Bytes b = replyOf(1030);
  b.b(true).text(kAccepted).b(true);
  return b.data();
}

std::vector<std::uint8_t> CorpsScript::taxed() { return flaggedCorpsReply(1155); }

std::vector<std::uint8_t> CorpsScript::taxRefreshed() {
  Bytes b = replyOf(1211);
  b.u8(kOfficerTax);
  return b.data();
}

std::vector<Frame> CorpsScript::answerJoinRoad(const ServerRequest& request, const std::string& userId) {
  if (request.mainId != 3021) return {};
  switch (request.subId) {
    case 1: return {framedPayload(corpsList())};
    case 2: return {framedPayload(founded(userId))};
    case 3: return {framedPayload(joined(userId))};
    case 8: return {framedPayload(edited())};
    case 13: return {framedPayload(searched())};
    case 27: return {framedPayload(joinRoadInfo(userId))};
    case 37: return {framedPayload(nameAccepted())};
    case 39: return {framedPayload(mailed())};
    case 44: return {framedPayload(allocated())};
    default: return {};
  }
}

std::vector<Frame> CorpsScript::answer(const ServerRequest& request) {
  if (request.mainId == 3051) {
    if (request.subId == 1) return {framedPayload(store())};
    if (request.subId == 3) return {framedPayload(exchanged())};
    return {};
  }
  if (request.mainId != 3021) return {};
  switch (request.subId) {
    case 10: return {framedPayload(left())};
    case 12: {
      // One request sets off five frames: the applicants first, then the four pushes, each framed
      // by itself.
      std::vector<Frame> frames{framedPayload(applicants())};
      for (const auto& push : memberPushes()) frames.push_back(framedPayload(push));
      return frames;
    }
    case 21: return {framedPayload(donated())};
    case 26: return {framedPayload(cancelled())};
    case 27: return {framedPayload(corpsInfo())};
    case 34: return {framedPayload(produced())};
    case 45: return {framedPayload(personalTechBought())};
    case 46: return {framedPayload(buffTimes())};
    default: return {};
  }
}

void CorpsScript::install(ScriptedServer& server) {
  // The sub ids here must match the cases in answer: a case missing from this list is not reached
  // through install. The handler is passed without an object, so no CorpsScript has to outlive
  // this call.
  for (const std::int32_t sub : {10, 12, 21, 26, 27, 34, 45, 46}) server.on(3021, sub, answer);
  for (const std::int32_t sub : {1, 3}) server.on(3051, sub, answer);
}

void CorpsScript::installJoinRoad(ScriptedServer& server, const std::string& userId) {
  install(server);
  for (const std::int32_t sub : {1, 2, 3, 8, 13, 27, 37, 39, 44}) {
    // The id is captured by value because the handler runs after this method has returned. Sub id
    // 27 is registered by install as well, there with the plain corps and here with the join
    // road's.
    server.on(3021, sub, [userId](const ServerRequest& request) { return answerJoinRoad(request, userId); });
  }
}

std::vector<Frame> CorpsScript::answerOfficerRoad(const ServerRequest& request) {
  // A new BossRaidScript answers each request, so nothing held in that object carries over from
  // 3063/1 to 3063/4.
  if (request.mainId == 3063) return BossRaidScript().answer(request);
  if (request.mainId != 3021) return {};
  switch (request.subId) {
    case 5: return {framedPayload(accepted())};
    case 6: return {framedPayload(kicked())};
    case 7: return {framedPayload(published())};
    case 11: return {framedPayload(appointed())};
    case 12: return {framedPayload(applicants())};
    // The first frame only confirms the change and carries no rate; the second brings the new
    // rate, so both are needed.
    case 20: return {framedPayload(taxed()), framedPayload(taxRefreshed())};
    case 40: return {framedPayload(noticeLines())};
    case 42: return {framedPayload(noticeRemoved())};
    default: return {};
  }
}

void CorpsScript::installOfficerRoad(ScriptedServer& server) {
  install(server);
  // Sub id 12 is also in install's list; the handler given here answers with the applicants alone,
  // without the member pushes.
  for (const std::int32_t sub : {5, 6, 7, 11, 12, 20, 40, 42}) server.on(3021, sub, answerOfficerRoad);
  for (const std::int32_t sub : {1, 4}) server.on(3063, sub, answerOfficerRoad);
}

}  // namespace testing_support

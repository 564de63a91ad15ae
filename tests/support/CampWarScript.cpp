/*
 * Builds the camp war's replies as protobuf payloads, chooses among them by a request's main and
 * sub id, and turns the chosen ones into frames. The builders return payloads that still begin
 * with the reply id; answer() passes each through asFrame(), which splits the id off again. Apart
 * from the hand-over, which copies fields out of the request, every reply is made from constants,
 * and nothing is remembered between requests.
 */
#include "tests/support/CampWarScript.h"

#include <span>
#include <string>

#include "proto/SlgClient.pb.h"
#include "tests/support/MapWire.h"

namespace testing_support {

namespace {

// Fits only messages whose outcome field is called result. The replies 4533 and 4534 name theirs
// differently, so their builders set the success flag themselves.
template <class M>
M accepted(const std::string& text = {}) {
  M m;
  m.mutable_result()->set_is_success(true);
  m.mutable_result()->set_err_info(text);
  return m;
}

// The contribution falls as the rank number grows: rank 1 gives 100 * (4 - 1) = 300 and rank 3
// gives 100. The win flag follows the camp flag, which agrees with result() declaring the player's
// camp the winner.
Proto::CampPlayerAwardInfo camper(const std::string& user, std::int32_t rank, bool sameCamp) {
  Proto::CampPlayerAwardInfo p;
  p.set_username(user);
  p.set_rolename(user + "_role");
  p.set_corpsname(sameCamp ? CampWarScript::kUnion : CampWarScript::kIcanos);
  p.set_rank(rank);
  p.set_contribution(100 * (4 - rank));
  p.set_samecamp(sameCamp);
  p.set_iswin(sameCamp);
  auto* award = p.add_awardprops();
  award->set_path("IC_stone");
  award->set_counttip(std::to_string(rank));
  return p;
}

// The id is the payload's first two bytes, low byte first, so 3927 arrives as 0x57 0x0F. The
// payload must hold at least those two bytes; they are cut off because reply() takes the id
// separately.
Frame asFrame(const std::vector<std::uint8_t>& payload) {
  const auto id = static_cast<std::int16_t>(payload[0] | (payload[1] << 8));
  return ScriptedServer::reply(id, std::span<const std::uint8_t>(payload).subspan(2));
}

}  // namespace

std::vector<std::uint8_t> CampWarScript::information() {
  auto m = accepted<Proto::LOGIC_CLIENT_CAMP_WAR_INFO>();
  m.set_signed_(false);
  m.set_nextopentime(kOpensIn);
  m.set_tip(kTip);
  return mapReply(3927, m);
}

std::vector<std::uint8_t> CampWarScript::signedUp() {
  return mapReply(3925, accepted<Proto::LOGIC_CLIENT_APPLY_CAMP_WAR>("Sgin_Success"));
}

std::vector<std::uint8_t> CampWarScript::cancelled() {
  return mapReply(3926, accepted<Proto::LOGIC_CLIENT_CANCEL_CAMP_WAR>("Cancel_Sgin_Success"));
}

// The players are listed out of rank order, so a reader that shows them by rank has to sort them
// itself.
std::vector<std::uint8_t> CampWarScript::result() {
  auto m = accepted<Proto::LOGIC_CLIENT_CAMP_WAR_HISTORY>();
  m.set_iswin(true);
  m.set_unionname(kUnion);
  m.set_icanosname(kIcanos);
  m.set_unionrate(kUnionRate);
  m.set_icanosrate(kIcanosRate);
  *m.add_playerinfo() = camper("rival", 3, false);
  *m.add_playerinfo() = camper("pilot", 1, true);
  *m.add_playerinfo() = camper("wing", 2, true);
  m.set_warid(kWarId);
  return mapReply(3928, m);
}

std::vector<std::uint8_t> CampWarScript::shipsJoined() {
  Proto::LOGIC_CLIENT_ADD_MELEE_COLO m;
  m.mutable_resultinfo()->set_is_success(true);
  return mapReply(4534, m);
}

std::vector<std::uint8_t> CampWarScript::roomChatOffered() {
  Proto::LOGIC_CLIENT_FRESH_MELEE_CHAT_PANNEL m;
  m.set_show(true);
  return mapReply(3951, m);
}

std::vector<std::uint8_t> CampWarScript::handedOver(const ServerRequest& request) {
  const auto asked =
      decodeMapRequest(Corvane::Net::ByteBuffer(std::vector<std::uint8_t>(request.payload)), 0).as<Proto::LOGIC_DISTRIBUTION_MINERAL>();
  Proto::LOGIC_CLIENT_DISTRIBUTION_MINERAL m;
  m.mutable_result_info()->set_is_success(true);
  m.mutable_result_info()->set_err_info("Transfer_Success");
  m.set_distribution_type(asked.type());
  m.set_send_user_name(asked.send_user_name());
  m.set_target_user_name(asked.target_user_name());
  return mapReply(4533, m);
}

std::vector<Frame> CampWarScript::answer(const ServerRequest& request) const {
  if (request.mainId == 5504) {
    // One request yields two frames here, the acceptance first and the chat offer after it.
    if (request.subId == 6) return {asFrame(shipsJoined()), asFrame(roomChatOffered())};
    if (request.subId == 4) return {asFrame(handedOver(request))};
    return {};
  }
  if (request.mainId != 5500) return {};
  switch (request.subId) {
    case 18:
      return {asFrame(information())};
    case 19:
      return {asFrame(signedUp())};
    case 20:
      return {asFrame(cancelled())};
    case 22:
      return {asFrame(result())};
    default:
      return {};
  }
}

// The handlers hold this object's address, so the script must outlive their use by the server. A
// sub id added to answer() is reached through the server only if it is listed here too.
void CampWarScript::install(ScriptedServer& server) const {
  const auto answers = [this](const ServerRequest& request) { return answer(request); };
  for (const std::int32_t sub : {18, 19, 20, 22}) server.on(5500, sub, answers);
  for (const std::int32_t sub : {4, 6}) server.on(5504, sub, answers);
}

}  // namespace testing_support

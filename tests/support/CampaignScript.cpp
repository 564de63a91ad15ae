#include "tests/support/CampaignScript.h"

#include <span>
#include <string>

#include "proto/SlgClient.pb.h"
#include "proto/Write.h"

namespace testing_support {

namespace {

template <class Message>
std::vector<std::uint8_t> sizedReply(std::int16_t id, const Message& m) {
  const std::string body = Proto::serialize(m);
  Bytes b;
  b.i16(id).i32(static_cast<std::int32_t>(body.size()));
  for (const char c : body) b.u8(static_cast<std::uint8_t>(c));
  return b.data();
}

template <class Message>
void addAwards(Message& m) {
  for (const auto& [sid, count] : {std::pair{301, 2}, {302, 5}}) {
    auto* award = m.add_award();
    award->set_sid(sid);
    award->set_count(count);
  }
}

Frame framed(const std::vector<std::uint8_t>& payload) {
  return ScriptedServer::reply(static_cast<std::int16_t>(payload[0] | (payload[1] << 8)),
                               std::span<const std::uint8_t>(payload).subspan(2));
}

}  // namespace

std::vector<std::uint8_t> CampaignScript::collection() {
  Proto::CLIENT_LOGIC_COLLECT_PVE_AWARD m;
  m.mutable_result()->set_is_success(true);
  m.set_metal(kMetal);
  m.set_crystal(kCrystal);
  m.set_last_collection_time(kCollectedSeconds);
  addAwards(m);
  return sizedReply(3006, m);
}

std::vector<std::uint8_t> CampaignScript::rates() {
  Proto::LOGIC_CLIENT_COUNT_PVE_AWARD m;
  m.mutable_result()->set_is_success(true);
  m.set_metal(kMetal);
  m.set_crystal(kCrystal);
  addAwards(m);
  return sizedReply(3007, m);
}

std::vector<std::uint8_t> CampaignScript::starRecord(std::int16_t replyId, std::int16_t sid, std::int8_t score) {
  Bytes b;
  b.i16(replyId).i16(sid).b(false).i8(score).i32(kMetal).i32(kCrystal).b(false);
  return b.data();
}

std::vector<Frame> CampaignScript::answer(const ServerRequest& request) const {
  if (request.mainId == 3049) {
    if (request.subId == 1) return {framed(collection())};
    if (request.subId == 2) return {framed(rates())};
    return {};
  }
  if (request.mainId != 3006) return {};
  if (request.subId == 6) return {framed(starRecord(1025, normalStar_, 3))};
  if (request.subId == 35) return {framed(starRecord(1343, eliteStar_, 2))};
  return {};
}

void CampaignScript::install(ScriptedServer& server) const {
  const auto answers = [this](const ServerRequest& request) { return answer(request); };
  for (const std::int32_t sub : {1, 2}) server.on(3049, sub, answers);
  for (const std::int32_t sub : {6, 35}) server.on(3006, sub, answers);
}

}  // namespace testing_support

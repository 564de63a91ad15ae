/*
 * Answers the campaign's requests from fixed amounts and the two star ids given at construction.
 * The collection and the rates are protobuf messages, while star records are written field by
 * field; answer() picks one by the request's ids and frames it.
 */
#include "tests/support/CampaignScript.h"

#include <string>

#include "proto/SlgClient.pb.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// A template because both award replies carry the same repeated field: two of prop 301 and five of
// prop 302.
template <class Message>
void addAwards(Message& m) {
  for (const auto& [sid, count] : {std::pair{301, 2}, {302, 5}}) {
    auto* award = m.add_award();
    award->set_sid(sid);
    award->set_count(count);
  }
}

}  // namespace

// The 3006 written below is the reply's id; answer() also matches 3006 as a request's main id,
// which is a separate use of the number.
std::vector<std::uint8_t> CampaignScript::collection() {
  Proto::CLIENT_LOGIC_COLLECT_PVE_AWARD m;
  m.mutable_result()->set_is_success(true);
  m.set_metal(kMetal);
  m.set_crystal(kCrystal);
  m.set_last_collection_time(kCollectedSeconds);
  addAwards(m);
  return sizedPayload(3006, m);
}

std::vector<std::uint8_t> CampaignScript::rates() {
  Proto::LOGIC_CLIENT_COUNT_PVE_AWARD m;
  m.mutable_result()->set_is_success(true);
  m.set_metal(kMetal);
  m.set_crystal(kCrystal);
  addAwards(m);
  return sizedPayload(3007, m);
}

// The write order and widths are the wire format, so no field can be moved or resized alone. For
// request 3006/6 the record starts with 1025, the normal star's id, a false byte and the score 3.
std::vector<std::uint8_t> CampaignScript::starRecord(std::int16_t replyId, std::int16_t sid, std::int8_t score) {
  Bytes b;
  b.i16(replyId).i16(sid).b(false).i8(score).i32(kMetal).i32(kCrystal).b(false);
  return b.data();
}

std::vector<Frame> CampaignScript::answer(const ServerRequest& request) const {
  if (request.mainId == 3049) {
    if (request.subId == 1) return {framedPayload(collection())};
    if (request.subId == 2) return {framedPayload(rates())};
    return {};
  }
  if (request.mainId != 3006) return {};
  if (request.subId == 6) return {framedPayload(starRecord(1025, normalStar_, 3))};
  if (request.subId == 35) return {framedPayload(starRecord(1343, eliteStar_, 2))};
  return {};
}

// The handlers capture this object, which therefore has to live as long as the server may call
// them.
void CampaignScript::install(ScriptedServer& server) const {
  const auto answers = [this](const ServerRequest& request) { return answer(request); };
  for (const std::int32_t sub : {1, 2}) server.on(3049, sub, answers);
  for (const std::int32_t sub : {6, 35}) server.on(3006, sub, answers);
}

}  // namespace testing_support

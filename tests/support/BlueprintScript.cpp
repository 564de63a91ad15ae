/*
 * Answers four blueprint requests, two of them from a small map of uid to research level. Research
 * and research reset read and change that map under one mutex, so a level raised or a blueprint
 * consumed by one request is seen by the next. The settings and the red reset keep no state: they
 * answer from constants and the request alone. Requests carry a sized protobuf message after their
 * ids, and every reply but the red reset's goes back in the same sized form.
 */
#include "tests/support/BlueprintScript.h"

#include <string>
#include <vector>

#include "proto/ResearchBlueprint.pb.h"
#include "proto/replaceBlueprint.pb.h"
#include "tests/support/BlueprintWire.h"

namespace testing_support {

namespace {

constexpr std::int16_t kMain = 3036;
constexpr std::int32_t kSettingsSub = 10, kRedResetSub = 8, kResearchSub = 13, kResetResearchSub = 14;
constexpr std::int16_t kSettingsRsp = 1331, kRedResetRsp = 1332, kResearchRsp = 1500, kResetResearchRsp = 1501;
constexpr std::int16_t kGainsPush = 1313;
// The payload's main id and sub id before a request's [int32 size][message].
constexpr std::size_t kIdBytes = 3;

// The request's message; an empty one when the body does not hold it.
template <class Message>
Message requestMessage(const ServerRequest& request) {
  Message m;
  const std::vector<std::uint8_t>& p = request.payload;
  if (p.size() < kIdBytes + 4) return m;
  // The size is little-endian. The top byte is widened to unsigned before its shift, since a byte
  // of 128 or more would otherwise reach the sign bit of an int.
  const std::uint32_t size = p[kIdBytes] | (p[kIdBytes + 1] << 8) | (p[kIdBytes + 2] << 16) |
                             (static_cast<std::uint32_t>(p[kIdBytes + 3]) << 24);
  // At least 7 bytes are present by now, so the subtraction cannot wrap. A payload of 12 bytes
  // leaves room for a message of at most 5.
  if (size > p.size() - kIdBytes - 4) return m;
  m.ParseFromArray(p.data() + kIdBytes + 4, static_cast<int>(size));
  return m;
}

// Puts the message's byte length in front of it as an int32, the layout requestMessage reads.
template <class Message>
Frame sizedReply(std::int16_t id, const Message& m) {
  const std::string raw = m.SerializeAsString();
  Bytes b;
  b.i32(static_cast<std::int32_t>(raw.size()));
  b.append(std::vector<std::uint8_t>(raw.begin(), raw.end()));
  return FakeGameServer::reply(id, b.data());
}

// One entry in protobuf text form, to be joined with others by spaces.
std::string held(std::int32_t uid, std::int32_t researchLevel) {
  return "incrBlueprint { sid: " + std::to_string(BlueprintScript::kRedRow) + " uid: " + std::to_string(uid) +
         " researchLevel: " + std::to_string(researchLevel) + " }";
}

}  // namespace

// The first three levels must match those heldPush announces. The uid a red reset gives is entered
// from the start, because that handler does not touch the map and the new blueprint must still be
// found by a later research.
BlueprintScript::BlueprintScript()
    : researchLevels_{{kRedUid, 0}, {kSpareUid, 0}, {kResearchedUid, 1}, {kResetUid, 0}} {}

Frame BlueprintScript::heldPush() {
  return FakeGameServer::protoReply(kGainsPush, "Proto.sendAdd",
                                    "addBaseResource { addBlueprintDisplaceCoin: " + std::to_string(kResetCoins) + " } " +
                                        held(kRedUid, 0) + " " + held(kSpareUid, 0) + " " + held(kResearchedUid, 1));
}

void BlueprintScript::install(ScriptedServer& server) {
  server.on(kMain, kSettingsSub, [](const ServerRequest&) {
    Proto::LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM settings;
    settings.set_is_open(true);
    settings.set_open_forever(true);
    settings.set_reset_cost(kResetCost);
    settings.set_reset_cost_type(1);
    settings.set_reset_cost_name("Icon_bluemap_2001");
    settings.set_exchange_need_count(kExchangeCount);
    settings.set_skill_reset_cost_type(2);
    settings.set_skill_reset_cost_count(1);
    settings.set_skill_reset_cost_icon("Icon_bluemap_2002");
    return std::vector<Frame>{sizedReply(kSettingsRsp, settings)};
  });
  // The old blueprint stays until the player keeps one of the two.
  server.on(kMain, kRedResetSub, [](const ServerRequest& request) {
    const auto reset = requestMessage<Proto::CLIENT_LOGIC_RED_BLUEPRINT_RESET>(request);
    Bytes b;
    // This reply is a plain field sequence: success flag, ship type, the old blueprint's uid, then
    // the new record. Each reset gives the same new uid.
    b.b(true).i16(kShipType).i32(reset.uid());
    blueprintRecord(b, {.sid = kRedRow, .uid = kResetUid});
    return std::vector<Frame>{FakeGameServer::reply(kRedResetRsp, b.data())};
  });
  server.on(kMain, kResearchSub, [this](const ServerRequest& request) {
    const auto research = requestMessage<Proto::CLIENT_LOGIC_RESEARCH>(request);
    Proto::LOGIC_CLIENT_RESEARCH answer;
    std::lock_guard lock(mutex_);
    const auto level = researchLevels_.find(research.uid());
    // Refuses an unknown or already consumed uid, and a research that names no blueprint to
    // consume; the map stays as it was.
    if (level == researchLevels_.end() || research.cost_uid_size() == 0) {
      answer.mutable_result()->set_err_info("no such blueprint to research");
      return std::vector<Frame>{sizedReply(kResearchRsp, answer)};
    }
    ++level->second;
    answer.mutable_result()->set_is_success(true);
    answer.mutable_blueprint()->set_sid(kRedRow);
    answer.mutable_blueprint()->set_uid(research.uid());
    answer.mutable_blueprint()->set_researchlevel(level->second);
    // The new level is copied into the answer before this loop, as erasing the researched uid
    // itself would invalidate the iterator. Researching 801 at the cost of 802 answers level 1 and
    // removes 802, so a later request for 802 is refused.
    for (const std::int32_t uid : research.cost_uid()) {
      researchLevels_.erase(uid);
      answer.add_removed_uid(uid);
    }
    return std::vector<Frame>{sizedReply(kResearchRsp, answer)};
  });
  server.on(kMain, kResetResearchSub, [this](const ServerRequest& request) {
    const auto reset = requestMessage<Proto::CLIENT_LOGIC_RESET_RESEARCH>(request);
    Proto::LOGIC_CLIENT_RESET_RESEARCH answer;
    std::lock_guard lock(mutex_);
    const auto level = researchLevels_.find(reset.uid());
    if (level == researchLevels_.end()) {
      answer.mutable_result()->set_err_info("no such blueprint to reset");
      return std::vector<Frame>{sizedReply(kResetResearchRsp, answer)};
    }
    // The entry stays in the map, so the blueprint can be researched again from 0.
    level->second = 0;
    answer.mutable_result()->set_is_success(true);
    answer.mutable_blueprint()->set_sid(kRedRow);
    answer.mutable_blueprint()->set_uid(reset.uid());
    return std::vector<Frame>{sizedReply(kResetResearchRsp, answer)};
  });
}

}  // namespace testing_support

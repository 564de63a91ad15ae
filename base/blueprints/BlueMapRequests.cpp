// The blueprint requests, main id 3036: the sub id as one byte, then the body.
// Sending changes no local state but the pending sale and equip that their
// replies apply.
#include "base/blueprints/BlueMapManager.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "proto/ResearchBlueprint.pb.h"
#include "proto/replaceBlueprint.pb.h"

using Corvane::Net::ByteBuffer;

namespace {

// These values go over the wire, so they must not be renumbered; the jump from 14 to 17 has to
// stay.
enum Sub : std::uint8_t {
  kOpenBoxes = 1,
  kExtract = 2,
  kBuy = 3,
  kOpen = 4,
  kEquip = 5,
  kSell = 6,
  kNotNew = 7,
  kResetRed = 8,
  kReplaceRed = 9,
  kRefreshResetTime = 10,
  kChoose = 11,
  kResetSkill = 12,
  kResearch = 13,
  kResetResearch = 14,
  kResetAttr = 17,
};

// The default empty body serves requests that are a sub id and nothing more. The bodies passed in
// capture the caller's locals by reference, so they are valid only while this call runs.
void send(Sub sub, bool watched, const std::function<void(ByteBuffer&)>& body = {}) {
  SendGameRequest(BlueMapManager::kMainId, sub, watched, body);
}

void sendProto(Sub sub, bool watched, const google::protobuf::MessageLite& message) {
  send(sub, watched, [&](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

}  // namespace

void BlueMapManager::SendBlueprintExtract() { send(kOpenBoxes, false); }

void BlueMapManager::SendBlueprintExtract(std::int32_t sid, std::int32_t num) {
  send(kExtract, false, [&](ByteBuffer& b) {
    // The row id is narrowed to 16 bits and the number to 8, so num must lie within 0 to 255: 10
    // is sent as 10, but 256 would go out as 0.
    b.writeShort(static_cast<std::int16_t>(sid));
    b.writeByte_(static_cast<std::uint8_t>(num));
  });
}

void BlueMapManager::SendBlueprintBuy(std::int16_t sid) {
  send(kBuy, false, [&](ByteBuffer& b) { b.writeShort(sid); });
}

void BlueMapManager::SendBlueprintOpen() {
  // The same flag guards the reply, which ignores the list while an operation is under way.
  if (hasOperator) send(kOpen, true);
}

void BlueMapManager::SendBlueprintEquip(std::int32_t uid, std::uint8_t shipType) {
  // Noted before sending, because a refusal brings back only a text and the failure event takes
  // its uid from here. A second request replaces the first.
  pendingEquip_ = PendingEquip{uid, static_cast<std::int16_t>(shipType)};
  send(kEquip, false, [&](ByteBuffer& b) {
    b.writeInt(uid);
    b.writeByte_(shipType);
  });
}

void BlueMapManager::SendBlueprintSell(const std::vector<std::int32_t>& uids) {
  // Replaces the earlier selection instead of adding to it. The body is a count and then the uids,
  // so three uids take 4 + 3 * 4 = 16 bytes.
  pendingSale_ = uids;
  send(kSell, false, [&](ByteBuffer& b) {
    b.writeInt(static_cast<std::int32_t>(uids.size()));
    for (std::int32_t uid : uids) b.writeInt(uid);
  });
}

void BlueMapManager::SendBlueprintNotNew(std::int32_t uid) {
  // The local isNew flag and the type's mark stay as they are.
  send(kNotNew, false, [&](ByteBuffer& b) { b.writeInt(uid); });
}

void BlueMapManager::SendResetRedMap(std::int32_t uid, std::int32_t costType) {
  Proto::CLIENT_LOGIC_RED_BLUEPRINT_RESET message;
  message.set_uid(uid);
  message.set_cost_type(costType);
  sendProto(kResetRed, true, message);
}

void BlueMapManager::SendReplaceRedMap(std::int32_t shipType, const std::vector<std::int32_t>& uids) {
  Proto::CLIENT_LOGIC_EXCHANGE_RED_BLUEPRINT message;
  message.set_target_ship_type(shipType);
  // The blueprints offered stay owned until the reply lists which to remove.
  for (std::int32_t uid : uids) message.add_uids(uid);
  sendProto(kReplaceRed, true, message);
}

void BlueMapManager::SendRefreshResetTime() { send(kRefreshResetTime, false); }

void BlueMapManager::SendChooseMap(std::int32_t uid) {
  Proto::CLIENT_LOGIC_SELECT_RESETED_BLUEPRINT message;
  // This names the blueprint to keep; the reply names the one to delete.
  message.set_select_uid(uid);
  sendProto(kChoose, true, message);
}

void BlueMapManager::SendResetSkill(std::int32_t uid, std::int32_t costType) {
  Proto::CLIENT_LOGIC_REPLACE_BLUEPRINT_EFFECT message;
  message.set_uid(uid);
  message.set_cost_type(costType);
  sendProto(kResetSkill, true, message);
}

void BlueMapManager::ResearchBlueMap(std::int32_t researchUid, std::int32_t costUid, std::int32_t costUid2) {
  Proto::CLIENT_LOGIC_RESEARCH message;
  message.set_uid(researchUid);
  message.add_cost_uid(costUid);
  // 0 stands for no second blueprint: costs 8 and 0 send just 8, while 8 and 9 send both, in that
  // order.
  if (costUid2 != 0) message.add_cost_uid(costUid2);
  sendProto(kResearch, false, message);
}

void BlueMapManager::ResetResearchBlueMap(std::int32_t uid) {
  Proto::CLIENT_LOGIC_RESET_RESEARCH message;
  message.set_uid(uid);
  sendProto(kResetResearch, false, message);
}

void BlueMapManager::SendResetAttr(std::int32_t uid, std::int32_t key) {
  Proto::CLIENT_LOGIC_REPLACE_BLUEPRINT_ATTR message;
  message.set_uid(uid);
  message.set_cost_type(RestMapInfo::kAttrResetCostType);
  message.set_attrkey(key);
  sendProto(kResetAttr, true, message);
}

/*
 * Turns each call into one payload: the main id as a short, the sub id as a byte, then the fields
 * in the order the body lambda writes them. The public methods all go through send, which adds the
 * two ids, so a lambda writes only what is particular to its request. The hourglass request is the
 * one with nested records: protobuf messages written one after another through ProtoBody. Between
 * calls only the sender is kept.
 */
#include "player/CommonRequests.h"

#include "net/ProtoBody.h"
#include "proto/timeHourglassEvent.pb.h"

using Corvane::Net::ByteBuffer;

namespace {
constexpr std::int16_t kMailReq = 3005;
constexpr std::int16_t kRefreshRes = 3010;
constexpr std::int16_t kSystemSetting = 3015;
constexpr std::int16_t kMissionAward = 3016;
constexpr std::int16_t kBattleReplay = 3020;
constexpr std::int16_t kShareResult = 3044;
constexpr std::int16_t kUsePropertyReq = 3034;

// The caller names Target, and Fill is deduced from the lambda. The message starts with protobuf's
// defaults, so a field that the lambda leaves alone keeps its default.
template <class Target, class Fill>
void writeSized(ByteBuffer& b, Fill fill) {
  Target target;
  fill(target);
  Corvane::Net::ProtoBody::write(b, target);
}

// The target record of a use type, written sized; nothing for a type without one.
void writeHourglassTarget(ByteBuffer& b, std::int32_t useType, std::int32_t uid, std::int32_t refineType) {
  // The same uid lands in a different message and field by type. With uid 42 and refineType 5,
  // type 3 writes useFortLevelUp with levelupfortuid 42, while type 7 writes
  // useRefineBuildingLevelUp with leveluprbuid 42 and rbtype 5.
  switch (useType) {
    case 1: return writeSized<Proto::useBuildingLevelUp>(b, [&](auto& t) { t.set_buildingtype(uid); });
    case 2: return writeSized<Proto::useFortProduce>(b, [&](auto& t) { t.set_protudcefortuid(uid); });
    case 3: return writeSized<Proto::useFortLevelUp>(b, [&](auto& t) { t.set_levelupfortuid(uid); });
    case 4: return writeSized<Proto::useGuardSatelliteProduce>(b, [&](auto& t) { t.set_producegsuid(uid); });
    case 5: return writeSized<Proto::useGuardSatelliteLevelUp>(b, [&](auto& t) { t.set_levelgsuid(uid); });
    case 6: return writeSized<Proto::useColonizeStationLevelUp>(b, [&](auto& t) { t.set_levelupcsuid(uid); });
    case 7:
      return writeSized<Proto::useRefineBuildingLevelUp>(b, [&](auto& t) {
        t.set_leveluprbuid(uid);
        t.set_rbtype(refineType);
      });
    // For a type such as 0 or 8 the payload ends after the head record.
    default:
      return;
  }
}
}  // namespace

// The body runs before this returns, so the lambdas may capture their caller's parameters by
// reference. Without a sender it does not run at all.
void CommonRequests::send(std::int16_t mainId, std::uint8_t subId, bool watched,
                          const std::function<void(ByteBuffer&)>& body) {
  if (!send_) return;
  ByteBuffer payload;
  payload.writeShort(mainId);
  payload.writeByte_(subId);
  if (body) body(payload);
  // Being unwatched changes only these two arguments: SendDeleteMail passes 0 and 0, yet its
  // payload still begins with 3005 and 2.
  send_(payload, watched ? mainId : 0, watched ? subId : 0);
}

void CommonRequests::SendReadMail(std::int32_t uid) {
  send(kMailReq, 1, true, [&](ByteBuffer& b) { b.writeInt(uid); });
}
void CommonRequests::SendDeleteMail(std::int32_t uid) {
  send(kMailReq, 2, false, [&](ByteBuffer& b) { b.writeInt(uid); });
}
void CommonRequests::SendEmailsOneBtnReceive(std::int32_t type) {
  send(kMailReq, 7, false, [&](ByteBuffer& b) { b.writeInt(type); });
}
void CommonRequests::SendEmailOneBtnDelete(std::int32_t type) {
  send(kMailReq, 8, false, [&](ByteBuffer& b) { b.writeInt(type); });
}
void CommonRequests::SendEmailOneBtnRead(std::int32_t type) {
  send(kMailReq, 9, false, [&](ByteBuffer& b) { b.writeInt(type); });
}
void CommonRequests::ProofreadingResources() { send(kRefreshRes, 18, false); }
void CommonRequests::SendUpgradeMsg(std::int16_t storedLevel, std::int16_t currentLevel) {
  // Both values are shorts, so swapping them would still compile; the stored level goes first.
  send(kSystemSetting, 9, false, [&](ByteBuffer& b) {
    b.writeShort(storedLevel);
    b.writeShort(currentLevel);
  });
}
void CommonRequests::ReportOther(const std::string& userId, std::int8_t type, std::int32_t warType,
                                 const std::string& warID) {
  send(kSystemSetting, 14, true, [&](ByteBuffer& b) {
    b.writeUTF(userId);
    b.writeByte(type);
    b.writeInt(warType);
    b.writeUTF(warID);
  });
}
void CommonRequests::SendQLMVomit(std::int16_t sid, const std::string& vomit) {
  send(kSystemSetting, 15, false, [&](ByteBuffer& b) {
    b.writeShort(sid);
    b.writeUTF(vomit);
  });
}
void CommonRequests::SendQLMEvalute(std::uint8_t state, std::int16_t sid) {
  // The state goes before the sid here, while SendQLMVomit starts with its sid.
  send(kMissionAward, 10, false, [&](ByteBuffer& b) {
    b.writeByte_(state);
    b.writeShort(sid);
  });
}
void CommonRequests::SendRfreshShareTime() { send(kBattleReplay, 5, false); }
void CommonRequests::SendShareSuccess() { send(kShareResult, 1, true); }
void CommonRequests::SendTimeHourglass(std::int32_t hourglasssid, std::int32_t usecount, std::int32_t useType,
                                       std::int32_t uid, std::int32_t refineType) {
  send(kUsePropertyReq, 3, false, [&](ByteBuffer& b) {
    // The head goes first because it carries the use type, which decides the record that follows
    // it.
    writeSized<Proto::useHead>(b, [&](auto& head) {
      head.set_timehourglasssid(hourglasssid);
      head.set_usenums(usecount);
      head.set_usetype(useType);
    });
    writeHourglassTarget(b, useType, uid, refineType);
  });
}

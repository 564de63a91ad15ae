/*
 * Builds and sends the corps requests and keeps the class-wide corps state that goes with them.
 * Requests of the corps module go through sendCorps, except the unwatched one, and small helpers
 * above it write the bodies that several requests share. Sending does not wait for an answer: the
 * handlers bound by RegistNetHandler later bring the server's result into the same static state. A
 * few methods change that state themselves, such as the edited icon and colour, the pending
 * cancellation and the ship allocation.
 */
#include "player/corps/CorpsManager.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "proto/CorpsClient.pb.h"
#include "proto/corpsStore.pb.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;

namespace {

// Callers capture their parameters and messages by reference, so the body has to run before
// SendGameRequest returns. Without a body the request carries just its ids.
void sendCorps(std::uint8_t sub, const std::function<void(ByteBuffer&)>& body = {}) {
  SendGameRequest(CorpsManager::CORPS_PORT_REQ, sub, true, body);
}

void sendCorpsMessage(std::uint8_t sub, const google::protobuf::MessageLite& message) {
  sendCorps(sub, [&message](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

// Writes one text as the whole body. Besides user ids it also carries a corps uid, a notice, a
// search text and a name to verify.
void sendUserId(std::uint8_t sub, const std::string& userId) {
  sendCorps(sub, [&userId](ByteBuffer& b) { b.writeUTF(userId); });
}

// Appointing, handing over the lead and removing a title are one request; the position alone tells
// them apart.
void sendTitle(const std::string& userId, std::int16_t positionSid) {
  sendCorps(11, [&](ByteBuffer& b) {
    b.writeUTF(userId);
    b.writeShort(positionSid);
  });
}

void sendCheck(const std::string& userId, bool accepted) {
  sendCorps(5, [&](ByteBuffer& b) {
    b.writeUTF(userId);
    b.writeBool(accepted);
  });
}

// Language, info, limits, condition, colour and icon: the tail shared by founding and editing.
void writeCorpsSettings(ByteBuffer& b, std::uint8_t icon, std::int32_t colour, std::uint8_t language,
                        std::uint8_t condition, std::int16_t levelLimit, std::int16_t honorLimit,
                        const std::string& info) {
  // The order of these writes is the wire layout and differs from the order of the parameters.
  // Both callers depend on it, so a change here alters founding and editing together.
  b.writeByte_(language);
  b.writeUTF(info);
  b.writeShort(levelLimit);
  b.writeShort(honorLimit);
  b.writeByte_(condition);
  b.writeInt(colour);
  b.writeByte_(icon);
}

// 40000 goes out as 32767; a plain cast would wrap it to -25536.
std::int16_t saturatedShort(std::int32_t value) {
  return static_cast<std::int16_t>(
      std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void CorpsManager::RegistNetHandler() {
  RegisterCorpsReplies();
  RegisterStockReplies();
}

void CorpsManager::SetCorpsIdFromSnapshot(const std::string& id) {
  // A snapshot with the same uid keeps everything. On a different one the old state is dropped
  // before the id is assigned, because that assignment broadcasts at once and its listeners must
  // not find the former corps' record.
  if (myCorp && myCorp->uid != id) {
    myCorp.reset();
    corpsMetaList.clear();
    ResetAllocate();
    DeleteIndex = 0;
    pendingCancel.reset();
  }
  corpsId = id;
}

void CorpsManager::sendRefreshCorpsList() { sendCorps(1); }

void CorpsManager::SendCreateCorps(const std::string& name, std::uint8_t icon, std::int32_t colour,
                                   std::uint8_t language, std::uint8_t condition, std::int16_t levelLimit,
                                   std::int16_t honorLimit, const std::string& info) {
  sendCorps(2, [&](ByteBuffer& b) {
    b.writeUTF(name);
    writeCorpsSettings(b, icon, colour, language, condition, levelLimit, honorLimit, info);
  });
}

void CorpsManager::sendApplyJoin(const std::string& corpsUid) { sendUserId(3, corpsUid); }
void CorpsManager::SendAgree(const std::string& userId) { sendCheck(userId, true); }
void CorpsManager::SendReject(const std::string& userId) { sendCheck(userId, false); }
void CorpsManager::sendKick(const std::string& userId) { sendUserId(6, userId); }

void CorpsManager::sendNotice(const std::string& text) {
  KestrionDebug::Log("send notice");
  sendUserId(7, text);
}

void CorpsManager::SendEditCorps(std::uint8_t icon, std::int32_t colour, std::uint8_t language,
                                 std::uint8_t condition, std::int16_t levelLimit, std::int16_t honorLimit,
                                 const std::string& info) {
  // The reply to an edit carries neither icon nor colour, so the record has to take them here.
  // Without a record the request is still sent.
  if (myCorp) {
    myCorp->CorpsIconIndex = icon;
    myCorp->CorpsColor = colour;
  }
  sendCorps(8, [&](ByteBuffer& b) {
    writeCorpsSettings(b, icon, colour, language, condition, levelLimit, honorLimit, info);
  });
}

void CorpsManager::sendQuitCorps() { sendCorps(10); }
void CorpsManager::sendAssistant(const std::string& userId, std::int16_t positionSid) {
  sendTitle(userId, positionSid);
}
void CorpsManager::sendChangeLeader(const std::string& userId) { sendTitle(userId, 1); }
void CorpsManager::SendDisqualification(const std::string& userId) { sendTitle(userId, 0); }
void CorpsManager::sendApplyList() { sendCorps(12); }
void CorpsManager::SeachCorps(const std::string& text) { sendUserId(13, text); }

void CorpsManager::UpgradeTechAction(std::uint8_t techType) {
  sendCorps(18, [techType](ByteBuffer& b) { b.writeByte_(techType); });
}

void CorpsManager::SendTaxModify(std::uint8_t rate) {
  sendCorps(20, [rate](ByteBuffer& b) { b.writeByte_(rate); });
}

void CorpsManager::SendDonate(std::int32_t amount) {
  sendCorps(21, [amount](ByteBuffer& b) { b.writeInt(amount); });
}

void CorpsManager::DeleteCorpsShip(std::int8_t shipType, std::int32_t enterTime) {
  // Stored before the request goes out, so that the reply can find it. A further call replaces the
  // entry; one cancellation is remembered at a time.
  pendingCancel = PendingCancel{shipType, enterTime};
  sendCorps(26, [&](ByteBuffer& b) {
    b.writeByte(shipType);
    b.writeInt(enterTime);
  });
}

void CorpsManager::SendCancelProduce(std::int32_t shipUid) {
  sendCorps(26, [shipUid](ByteBuffer& b) { b.writeInt(shipUid); });
}

void CorpsManager::SendGetCorpInfo() { sendCorps(27); }

void CorpsManager::SendCancelUpgrade(std::int32_t shipUid) {
  // Calls SendGameRequest directly because sendCorps passes true for the watch flag.
  SendGameRequest(CORPS_PORT_REQ, 31, false, [shipUid](ByteBuffer& b) { b.writeInt(shipUid); });
}

void CorpsManager::SendBuyMaster() { sendCorps(33); }

void CorpsManager::SendProduceShip(std::int8_t shipType) {
  sendCorps(34, [shipType](ByteBuffer& b) { b.writeShort(shipType); });
}

void CorpsManager::SendAllocate(const std::string& userId) {
  sendCorps(35, [&userId](ByteBuffer& b) {
    b.writeUTF(userId);
    // The count is one byte: the entries past 255 stay unsent rather than miscounted.
    const std::size_t count = std::min<std::size_t>(allocateDic.size(), 255);
    // The count must match the entries that follow, or the reader would lose its place. With 256
    // entries the byte says 255, and the loop stops when written reaches 255, before the last one.
    b.writeByte_(static_cast<std::uint8_t>(count));
    std::size_t written = 0;
    for (const auto& [type, number] : allocateDic) {
      if (written++ == count) break;
      b.writeByte(type);
      b.writeShort(saturatedShort(number));
    }
  });
}

void CorpsManager::SendBuyProduceCD() { sendCorps(36); }
void CorpsManager::SendVerifyName(const std::string& name) { sendUserId(37, name); }

void CorpsManager::refreshLocationIndex(std::uint8_t language) {
  sendCorps(38, [language](ByteBuffer& b) { b.writeByte_(language); });
}

void CorpsManager::SeneEmail(const std::string& userId, const std::string& content) {
  sendCorps(39, [&](ByteBuffer& b) {
    b.writeUTF(userId);
    b.writeUTF("");
    b.writeUTF(content);
  });
}

void CorpsManager::SendSystemNoticeRefresh() { sendCorps(40); }

// Shares its name with the ship allocation but not its data: allocateDic plays no part, and the
// body is a protobuf message.
void CorpsManager::SendAllocate(bool single, std::int32_t mineral, const std::string& userId) {
  Proto::CLIENT_LOGIC_ALLOCATE_MINERAL message;
  message.set_issingle(single);
  message.set_mineral(mineral);
  message.set_target_user_name(userId);
  sendCorpsMessage(44, message);
}

void CorpsManager::SendBuyCorpsPersonTech(std::int32_t techType) {
  Proto::CLIENT_LOGIC_BUY_PERSONAL_TECH message;
  message.set_tech_type(techType);
  sendCorpsMessage(45, message);
}

void CorpsManager::GetTechLastedTime() { sendCorps(46); }

void CorpsManager::SendRefreshCorpsStore() { SendGameRequest(CORPS_STORE, 1, true); }

void CorpsManager::SendBuyCorpsGoods(std::int32_t goodsSid, std::int32_t count) {
  Proto::CLIENT_LOGIC_CORPS_STORE_EXCHANGE message;
  message.set_sid(goodsSid);
  message.set_count(count);
  // sendCorpsMessage is tied to the corps module's main id, so the store request writes its
  // message itself.
  SendGameRequest(CORPS_STORE, 3, true,
                  [&message](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

// The change applies to the total and the number to the type, and neither is checked against the
// other. The caller has to pass matching values: raising a type from 3 to 5 takes a change of 2
// and a number of 5, and removing it then takes -5 and 0.
void CorpsManager::ChangeAllocateNumber(std::int32_t change, std::int8_t shipType, std::int32_t number) {
  allocateShipNumber += change;
  if (number < 1) {
    allocateDic.erase(shipType);
  } else {
    allocateDic.insert_or_assign(shipType, number);
  }
}

// Both go together, since the total is kept beside the entries and not worked out from them.
void CorpsManager::ResetAllocate() {
  allocateDic.clear();
  allocateShipNumber = 0;
}

// Stock equal to the price is enough. The first shortage ends the check, so with 100 mineral and
// 50 coin a price of 120 and 60 warns about the mineral alone.
bool CorpsManager::CheckStockEnough(std::int32_t mineral, std::int32_t coin) {
  const std::int32_t stockMineral = myCorp ? myCorp->StockMineral : 0;
  const std::int32_t stockCoin = myCorp ? myCorp->StockCoin : 0;
  if (stockMineral < mineral) {
    Corvane::UI::UITopManager::popWarning("not_enough_crystal");
    return false;
  }
  if (stockCoin < coin) {
    Corvane::UI::UITopManager::popWarning("not_enough_corpscoin");
    return false;
  }
  return true;
}

void CorpsManager::CreateApplyList() {
  Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
  if (!panels) {
    KestrionDebug::LogWarning("CreateApplyList: no panel manager");
    return;
  }
  panels->PopUnderRoot(Corvane::UI::UiTag::POP_ApplyList);
}

bool InstallCorpsManager() {
  return GeneralManager::SetFactory("CorpsManager", [] { return std::make_unique<CorpsManager>(); });
}

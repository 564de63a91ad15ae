// The tactical-weapon service's requests.
#include <string>

#include "battle/ammo/AmmoManager.h"
#include "battle/session/SizedRecord.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "proto/SlgClient.pb.h"
#include "proto/Write.h"

namespace {

// These are the main ids; the sub id is given at each call, and one main id covers several
// unrelated requests.
constexpr std::int16_t kBuildAll = 3009, kAmmoBuy = 3013, kTechResearch = 3008, kBattleAll = 3006, kMapSkill = 5504;

// One signed byte after the ids.
void sendTypeByte(std::int16_t mainId, std::uint8_t subId, bool watched, std::int8_t type) {
  // The type is captured by value, so the writer does not depend on this call's arguments staying
  // alive.
  SendGameRequest(mainId, subId, watched, [type](Corvane::Net::ByteBuffer& b) { b.writeByte(type); });
}

// A type byte and a 32-bit unit count.
void sendTypeAndUnits(std::int16_t mainId, std::uint8_t subId, std::int8_t type, std::int32_t count) {
  SendGameRequest(mainId, subId, true, [type, count](Corvane::Net::ByteBuffer& b) {
    b.writeByte(type);
    b.writeInt(count);
  });
}

}  // namespace

void AmmoManager::SendBuyAmmo(std::int8_t ammoType, std::int32_t count, bool queuedLocally) {
  // Every buy is recorded, locally queued or not, because AMMO_BUY removes one entry per reply. It
  // is recorded before sending, so the entry exists whenever the reply is handled.
  pendingBuys_.push_back({ammoType, count, queuedLocally});
  sendTypeAndUnits(kAmmoBuy, 5, ammoType, count);
}

void AmmoManager::SendCancelBuild(std::int8_t type, std::int32_t count) { sendTypeAndUnits(kBuildAll, 49, type, count); }

void AmmoManager::SendFinishNow() { SendGameRequest(kBuildAll, 40, true); }

void AmmoManager::SendAmmoBuildDone(std::int8_t type) {
  // The type goes out as a 32-bit integer here, not as the single byte of the other requests, so
  // sendTypeByte does not fit.
  SendGameRequest(kBuildAll, 34, false, [type](Corvane::Net::ByteBuffer& b) { b.writeInt(type); });
}

void AmmoManager::SendAmmoTechUpgrade(std::uint8_t type) {
  // The cast keeps the bit pattern: type 200 is passed as -56 and written as the same byte.
  sendTypeByte(kTechResearch, 2, true, static_cast<std::int8_t>(type));
}

void AmmoManager::SendSelectAmmo(std::int8_t type, std::int8_t slot) {
  SendGameRequest(kBattleAll, 23, false, [type, slot](Corvane::Net::ByteBuffer& b) {
    b.writeByte(type);
    b.writeByte(slot);
  });
}

void AmmoManager::SetSoloAmmo(std::int8_t type, std::int8_t slot) {
  Proto::CLIENT_LOGIC_SOLO_SET_AMMO request;
  request.set_type(type);
  request.set_index(slot);
  const std::string message = Proto::serialize(request);
  // The message is captured by reference, so the writer has to run before this function returns.
  SendGameRequest(kMapSkill, 1, true, [&message](Corvane::Net::ByteBuffer& b) { WriteSizedRecord(b, message); });
}

void AmmoManager::SendCancelSelectAmmo(std::int8_t type) { sendTypeByte(kBattleAll, 24, false, type); }

void AmmoManager::SendUseAmmo(std::int8_t type) { sendTypeByte(kBattleAll, 10, false, type); }

void AmmoManager::SendFinishRepairFlagShip(std::int8_t type) { sendTypeByte(kBuildAll, 23, true, type); }

void AmmoManager::sendSelectFlagship(std::int8_t flagshipType) { sendTypeByte(kAmmoBuy, 3, true, flagshipType); }

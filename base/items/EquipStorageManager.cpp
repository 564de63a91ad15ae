#include "base/items/EquipStorageManager.h"

#include "base/ServerText.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "player/GameRequests.h"
#include "player/Player.h"

using Corvane::Net::ByteBuffer;

namespace {
Player& player() {
  if (!Player::player) throw Corvane::Net::BufferFormatError("warehouse reply before the first snapshot");
  return *Player::player;
}
}  // namespace

const std::vector<std::int16_t>& EquipStorageManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {USE_PROPERTY_RSP, STORAGE_BUFF_REFRESH_RSP};
  return ids;
}

void EquipStorageManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(USE_PROPERTY_RSP, [](std::int16_t, ByteBuffer& b) { OnUseProperty(b); });
  GeneralManager::RegistProtocal(STORAGE_BUFF_REFRESH_RSP, [](std::int16_t, ByteBuffer& b) { OnBuffRefresh(b); });
}

void EquipStorageManager::SendUseBuff(std::int16_t gearSid) {
  SendGameRequest(3034, 1, true, [gearSid](ByteBuffer& b) { b.writeShort(gearSid); });
}

void EquipStorageManager::OnUseProperty(ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  const std::int16_t sid = b.readShort();
  const std::int32_t number = b.readInt();
  player().ModifyGears(sid, number);
  Messenger::Broadcast(EGameEvent::E_USE_PROPERTY_RSP);
}

void EquipStorageManager::OnBuffRefresh(ByteBuffer& b) { player().RefreshAllBuff(b); }

bool InstallEquipStorageManager() {
  return GeneralManager::SetFactory("EquipStorageManager", [] { return std::make_unique<EquipStorageManager>(); });
}

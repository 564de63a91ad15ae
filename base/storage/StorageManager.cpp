/*
 * Sends the mineral conversion requests and applies their replies to the player. A handler reads
 * its buffer in wire order, then changes Player, the conversion tables and curEvent, and the
 * convert, finish and execute handlers end with a broadcast that the storage screen listens to.
 * curEvent and curPipeLine link the two directions: a request notes the pipeline, and the reply
 * uses it or curEvent to find its conversion. The state has to be up to date before the broadcast,
 * because the listeners read it back.
 */
#include "base/storage/StorageManager.h"

#include <optional>
#include <string>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;

namespace {

// Throws instead of handing out null. The handlers call it before their first change, so a reply
// without a player leaves everything as it was.
Player& player() {
  if (!Player::player) throw Corvane::Net::BufferFormatError("storage reply before the first snapshot");
  return *Player::player;
}

struct Delivery {
  bool delivered = false;
  std::int32_t crystal = 0, metal = 0;
};

Delivery readDelivery(ByteBuffer& b) {
  Delivery d;
  d.delivered = b.readBool();
  // The two amounts are in the reply only after a true flag; reading them otherwise would take
  // bytes that are not there.
  if (d.delivered) {
    d.crystal = b.readInt();
    d.metal = b.readInt();
  }
  return d;
}

void deliver(Player& p, const Delivery& d) {
  p.Crystal(d.crystal);
  p.Metal(d.metal);
}

// The caller must hold its own pointer to the event, whose fields are still read here while it
// leaves the table.
void removeConversion(Player& p, const std::shared_ptr<MineConvertEvent>& event) {
  StopTimer(event);
  p.RemoveMineEvent(event->pipeline, event->myType);
}

}  // namespace

const std::vector<std::int16_t>& StorageManager::HandledReplies() {
  // These are the ids that RegistNetHandler binds; a new reply has to be added to both lists.
  static const std::vector<std::int16_t> ids = {STORAGE_CONVERT_RSP, STORAGE_CONVERT_FINISH_RSP,
                                                STORAGE_CONVERT_EXECUTE_RSP, STORAGE_CONVERT_PUSH_RSP};
  return ids;
}

StorageManager* StorageManager::Find() {
  auto* m = GeneralManager::FindManager("StorageManager");
  // Gives null both when no manager was found and when the one found is of another class.
  return dynamic_cast<StorageManager*>(m);
}

void StorageManager::RegistNetHandler() {
  using Handler = void (StorageManager::*)(ByteBuffer&);
  const std::pair<std::int16_t, Handler> entries[] = {{STORAGE_CONVERT_RSP, &StorageManager::OnConvert},
                                                      {STORAGE_CONVERT_FINISH_RSP, &StorageManager::OnFinish},
                                                      {STORAGE_CONVERT_EXECUTE_RSP, &StorageManager::OnExecute},
                                                      {STORAGE_CONVERT_PUSH_RSP, &StorageManager::OnPush}};
  for (const auto& entry : entries) {
    const Handler handler = entry.second;
    // The handler is copied because the array is local; this is kept as a plain pointer, so the
    // manager has to outlive the registration.
    GeneralManager::RegistProtocal(entry.first, [this, handler](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  }
}

void StorageManager::SendConvert(std::int32_t minerals) {
  curPipeLine = convertType;
  const std::uint8_t type = convertType;
  SendGameRequest(3010, 15, true, [type, minerals](ByteBuffer& b) {
    b.writeByte_(type);
    b.writeByte_(type);
    b.writeInt(minerals);
  });
}

void StorageManager::SendFinishNow() {
  if (!curEvent) return;
  const std::uint8_t line = curEvent->pipeline;
  curPipeLine = line;
  SendGameRequest(3009, 39, true, [line](ByteBuffer& b) { b.writeByte_(line); });
}

void StorageManager::SendOpen() {
  curPipeLine = convertType;
  SendGameRequest(3016, 7, true, [](ByteBuffer& b) { b.writeShort(6); });
}

std::int32_t StorageManager::GetOnlyPipeLine() {
  std::int32_t k = 0;
  if (!Player::player) return k;
  const Player& p = *Player::player;
  while (p.MetalConvertEvents().count(k) || p.CrystalConvertEvents().count(k)) ++k;
  // With pipeline 1 filed for metal and 2 for crystal the answer is 0, as the search starts there;
  // with 0, 1 and 2 filed it is 3.
  return k;
}

void StorageManager::OnConvert(ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  // Read only to step over the byte in front of the amounts.
  b.readByte();
  const std::int32_t converted = b.readInt();
  const std::int32_t left = b.readInt();
  auto event = MineConvertEvent::Read(b);
  Player& p = player();
  p.Mine(left);
  // Set before the broadcast: the screen's OnConverted shows curEvent and works out its new
  // maximum from the minerals just stored.
  curEvent = event;
  p.AddMineEvent(event->pipeline, event);
  Messenger::Broadcast(EGameEvent::E_STORAGE_CONVERT_RSP, converted);
}

void StorageManager::OnFinish(ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  const std::int32_t coin = b.readInt();
  const Delivery d = readDelivery(b);
  Player& p = player();
  p.Coin(coin);
  // The conversion the finish was sent for, also when the screen closed meanwhile.
  std::shared_ptr<MineConvertEvent> event = curEvent;
  // The same number serves as pipeline and as type, so curPipeLine alone finds the conversion.
  if (!event && d.delivered) event = p.GetMineEvent(curPipeLine, curPipeLine);
  if (event) event->hasGivePlayer = d.delivered;
  SoundKit::playSound("SE_button_finish");
  if (event) StopTimer(event);
  if (d.delivered) {
    deliver(p, d);
    // curEvent still points to the removed conversion, so the screen can read its amounts during
    // the broadcast and then let go of it.
    if (event) p.RemoveMineEvent(event->pipeline, event->myType);
  } else if (event) {
    // Not delivered, so the conversion stays filed but counts as over from now on: with start 100
    // and end 700 the end becomes 100, and at 160 it has passed.
    event->endTime = event->startTime;
  }
  Messenger::Broadcast(EGameEvent::E_STORAGE_CONVERT_FINISH_RSP);
}

void StorageManager::OnExecute(ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  const std::uint8_t line = b.readByte_();
  Player& p = player();
  std::shared_ptr<MineConvertEvent> found = p.GetMineEvent(line, line);
  // With nothing filed under this pipeline the delivery stays unread and the listeners get a null
  // event, which the storage screen ignores.
  if (found) {
    const Delivery d = readDelivery(b);
    found->hasGivePlayer = d.delivered;
    // The screen looks at curEvent, so it must be the filed object that has just received the
    // delivery flag.
    if (curEvent && curEvent->pipeline == line) curEvent = found;
    if (d.delivered) {
      deliver(p, d);
      removeConversion(p, found);
    }
  }
  Messenger::Broadcast(EGameEvent::E_STORAGE_CONVERT_EXECUTE_RSP, found);
}

void StorageManager::OnPush(ByteBuffer& b) {
  const std::uint8_t line = b.readByte_();
  const std::int32_t crystal = b.readInt();
  const std::int32_t metal = b.readInt();
  const std::int32_t mine = b.readInt();
  Player& p = player();
  p.Crystal(crystal);
  p.Metal(metal);
  p.Mine(mine);
  if (auto event = p.GetMineEvent(line, line)) {
    // Nothing is broadcast here. The screen learns of the delivery in its next Refresh, which
    // finds no current conversion and the one last shown no longer filed.
    if (curEvent == event) curEvent.reset();
    removeConversion(p, event);
  }
}

bool InstallStorageManager() {
  return GeneralManager::SetFactory("StorageManager", [] { return std::make_unique<StorageManager>(); });
}

/*
 * Applies the server's answers about flagship repair to the player, then broadcasts events for the
 * listeners. Fields are read from the buffer before the player is changed, and without a player
 * the data is still read but not stored. Flagships read from the buffer can carry repair timers,
 * so the timers of whichever flagships are not kept, old or new, are stopped.
 */
#include "base/shipyard/FlagshipRepairReplies.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "base/ServerText.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitReaders.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"

using Corvane::Net::ByteBuffer;

namespace {

// A null map and empty slots are skipped, so callers need not check what they hold.
void stopRepairTimers(const std::shared_ptr<Player::ShipMap>& map) {
  if (!map) return;
  for (const auto& [type, ship] : *map) {
    if (ship) StopTimer(ship->repairEvent);
  }
}

// A refusal: the text, the coin and the flagship list, read whole, then applied.
void applyRefusal(ByteBuffer& b) {
  const std::string text = b.readUTF();
  const std::int32_t coin = b.readInt();
  auto flagships = Player::bytesReadFlagShip(b);
  PopServerWarning(text);
  if (!Player::player) {
    // Nobody will own the list just read, so its timers must not run on to their end report.
    stopRepairTimers(flagships);
    return;
  }
  Player::player->Coin(coin);
  // Must come before the replacement, while the player's old map can still be reached from here.
  stopRepairTimers(Player::player->FlagShips());
  Player::player->FlagShips(std::move(flagships));
}

}  // namespace

namespace flagship_repair {

void OnFinish(ByteBuffer& b) {
  if (b.readBool()) {
    const std::int32_t coin = b.readInt();
    if (Player::player) Player::player->Coin(coin);
  } else {
    applyRefusal(b);
  }
  Messenger::Broadcast(EGameEvent::E_FLAGSHIP_FINISH_RSP);
}

void OnRepair(ByteBuffer& b) {
  // A success carries no further fields to read.
  if (!b.readBool()) applyRefusal(b);
  Messenger::Broadcast(EGameEvent::E_FLAGSHIP_REPAIR_RSP);
}

void OnRepairEventAdd(ByteBuffer& b) {
  const std::int16_t sid = b.readShort();
  auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<Ship> ship = tables ? tables->shipSample.getInstance(sid) : nullptr;
  if (!ship) {
    plat::log::warning(fmt::format("flagship repair push names no ship row {}", sid));
    return;
  }
  ship->flagShipBytesRead(b);
  if (!Player::player) {
    StopTimer(ship->repairEvent);
    return;
  }
  // The change is made in a copy, so a holder of the old map keeps its set of entries. The ship
  // objects themselves are shared by both maps.
  auto map = Player::player->FlagShips() ? std::make_shared<Player::ShipMap>(*Player::player->FlagShips())
                                         : std::make_shared<Player::ShipMap>();
  auto& slot = (*map)[ship->type];
  if (slot) StopTimer(slot->repairEvent);
  slot = ship;
  Player::player->FlagShips(map);
  Messenger::Broadcast(EGameEvent::E_FLAGSHIP_REPAIR_EVENT_ADD);
}

}  // namespace flagship_repair

void RegisterFlagshipRepairReplies() {
  using namespace flagship_repair;
  GeneralManager::RegistProtocal(FLAGSHIP_FINISH_RSP, [](std::int16_t, ByteBuffer& b) { OnFinish(b); });
  GeneralManager::RegistProtocal(FLAGSHIP_REPAIR_RSP, [](std::int16_t, ByteBuffer& b) { OnRepair(b); });
  GeneralManager::RegistProtocal(FLAGSHIP_REPAIR_EVENT_ADD, [](std::int16_t, ByteBuffer& b) { OnRepairEventAdd(b); });
}

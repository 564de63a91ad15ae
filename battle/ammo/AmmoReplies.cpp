// The replies and pushes the tactical-weapon service handles. Each is read whole
// before anything is applied, so a body cut short changes nothing.
#include <fmt/format.h>

#include "battle/ammo/AmmoManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/mapwar/MapWarSchema.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "proto/SlgClient.pb.h"
#include "proto/Status.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;

namespace {

void warn(const std::string& text) { Corvane::UI::UITopManager::popWarning(text); }

Player* localPlayer() { return Player::player.get(); }

// The success flag; a refusal's text is shown as a warning.
bool accepted(ByteBuffer& b) {
  // On success the buffer stands at the start of the payload, so the caller reads on from there.
  // On refusal the text is consumed too, and the caller is expected to return at once.
  if (b.readBool()) return true;
  warn(b.readUTF());
  return false;
}

void setCoin(std::int32_t coin) {
  // Without a player the new balance is dropped, though the caller has still taken it off the
  // buffer.
  if (Player* p = localPlayer()) p->Coin(coin);
}

void stopRepairTimers(const std::shared_ptr<Player::ShipMap>& ships) {
  // A null map and null records inside it are both tolerated, so callers can pass whatever the
  // player or the reader returned.
  if (!ships) return;
  for (const auto& [type, ship] : *ships) {
    if (ship) StopTimer(ship->repairEvent);
  }
}

// The flagships replaced: the repair timers of the records that go stop with them (and
// the new records' timers, when there is no player to hold them).
void replaceFlagShips(std::shared_ptr<Player::ShipMap> ships) {
  Player* p = localPlayer();
  if (!p) {
    stopRepairTimers(ships);
    return;
  }
  // The old timers must be stopped before the setter runs, because the setter replaces the map
  // through which they are reached.
  stopRepairTimers(p->FlagShips());
  p->FlagShips(std::move(ships));
}

// A refusal that carries the server's coin and flagship list: both applied after the warning.
void refusedWithCoinAndFlagships(ByteBuffer& b) {
  // The body order is text, coin, flagships. All three go into locals first, so a short body fails
  // before the warning shows or the coin changes.
  const std::string text = b.readUTF();
  const std::int32_t coin = b.readInt();
  auto ships = Player::bytesReadFlagShip(b);
  warn(text);
  setCoin(coin);
  replaceFlagShips(std::move(ships));
}

}  // namespace

void AmmoManager::RegistNetHandler() {
  // The wrapper drops the message id, so each handler sees only the body, and one handler function
  // serves exactly the id it is bound to here.
  const auto bind = [](std::int16_t id, void (*handler)(ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& b) { handler(b); });
  };
  bind(AMMO_BUY_RSP, AMMO_BUY);
  bind(AMMO_BUILD_CANCEL_RSP, AMMO_BUILD_CANCEL);
  bind(AMMO_BUILD_DONE_RSP, AMMO_BUILD_DONE);
  bind(AMMO_FINISH_RSP, AMMO_FINISH_OVER_RSP);
  bind(AMMO_SELECT_RSP_ID, AMMO_SELECT_RSP);
  bind(AMMO_USE_RSP_ID, AMMO_USE_RSP);
  bind(SET_SOLO_AMMO, SET_SOLO_AMMO_RSP);
  bind(AMMO_CANCEL_SELECT_RSP, AMMO_CANCEL_SELECT);
  bind(FLAGSHIP_FINISH_RSP, FLAGSHIP_FINISH);
  bind(FLAGSHIP_REPAIR_RSP, FLAGSHIP_REPAIR);
  bind(FLAGSHIP_SELECT_RSP, FLAGSHIP_SELECT);
  bind(FLAGSHIP_REPAIR_EVENT_ADD, FLAGSHIP_REPAIR_ADD);
  bind(AMMO_TECH_UPGRADE_RSP, AMMO_TECH_UPGRADE);
  bind(AMMO_TECH_REFRESH_PUSH, AMMO_TECH_REFRESH);
  bind(AMMO_WEAPON_REFRESH_PUSH, AMMO_WEAPON_REFRESH);
}

void AmmoManager::AMMO_BUY(ByteBuffer& b) {
  // Replies carry no request id at this point, so they are matched to buys by order: the oldest
  // entry SendBuyAmmo queued belongs to this reply. With no entry waiting, the reply is still
  // applied but there is nothing to undo.
  const bool answersBuy = !pendingBuys_.empty();
  const PendingBuy buy = answersBuy ? pendingBuys_.front() : PendingBuy{};
  // Popped before the outcome is known, since a refusal uses up its entry as well. If buys A and B
  // are waiting and A is refused, leaving A in place would make B's reply undo or confirm A.
  if (answersBuy) pendingBuys_.pop_front();
  if (!accepted(b)) {
    // The units this buy queued and paid for locally are taken back.
    if (answersBuy && buy.queuedLocally) UndoBuy(buy.type, buy.count);
    return;
  }
  const std::int32_t crystal = b.readInt();
  const std::int32_t metal = b.readInt();
  const std::int32_t running = b.readInt();
  auto entry = std::make_shared<PipelineData>();
  // The queue entry is the last part of the body, so the balances and the running count below
  // change only after it has been read completely.
  entry->bytesRead(b);
  if (Player* p = localPlayer()) {
    p->Crystal(crystal);
    p->Metal(metal);
  }
  // The reply's count overwrites the local one and is not added to it, so any drift in the local
  // count ends here.
  currentCount = running;
  AmmoFactoryPipeline& queue = ammoPipeline();
  queue.AddBuildData(entry);
  // The total depends on the entry just added, so it is recalculated after the insertion and
  // before listeners of the broadcast look at the queue.
  queue.CalculationTotalTime();
  Messenger::Broadcast(EGameEvent::E_AMMO_BUY_RSP, entry);
  SoundKit::playSound("SE_button_ammo_produce");
}

void AmmoManager::AMMO_BUILD_CANCEL(ByteBuffer& b) {
  if (!accepted(b)) return;
  const std::int32_t metal = b.readInt();
  if (Player* p = localPlayer()) p->Metal(metal);
}

void AmmoManager::AMMO_BUILD_DONE(ByteBuffer& b) {
  // A refusal here is silent: no text is read or shown, unlike the handlers that go through
  // accepted.
  if (!b.readBool()) return;
  const std::int8_t type = b.readByte();
  const std::int16_t units = b.readShort();
  // Two cases count as not owned: no entry for the type, and an entry that holds a null record.
  // Both are logged and leave the counts alone.
  const std::shared_ptr<Ammo>* owned = ammos.find(type);
  if (!owned || !*owned) {
    plat::log::error(fmt::format("unit done 1058 for weapon type {}, which the player does not own: ignored", type));
    return;
  }
  (*owned)->Count = units;
  Messenger::Broadcast(EGameEvent::E_AMMO_BUILD_DONE_RSP, type);
}

void AmmoManager::AMMO_FINISH_OVER_RSP(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    warn(text);
    setCoin(coin);
    return;
  }
  const std::int32_t coin = b.readInt();
  // The weapon block is read before the coin is set, so a body that ends inside it leaves coin,
  // queue and weapons as they were.
  const std::vector<OwnedWeaponRecord> weapons = ReadOwnedWeaponBlock(b);
  setCoin(coin);
  // The finished units arrive inside the weapon list, so the build queue is emptied before that
  // list is applied and listeners never see the same units in both.
  ammoPipeline().ClearBuildData();
  ApplyAmmos(weapons, true);
  Messenger::Broadcast(EGameEvent::E_AMMO_FINISH_OVER_RSP);
}

void AmmoManager::AMMO_USE_RSP(ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    const auto refusedType = static_cast<std::int8_t>(b.readByte_());
    const std::int32_t units = b.readInt();
    warn(text);
    // A refusal carries the weapon type and a unit count, which go to listeners of the error
    // event; the local counts are not touched.
    Messenger::Broadcast(EGameEvent::E_AMMO_USE_Err_RSP, refusedType, units);
    return;
  }
  const float otherCD = b.readFloat();
  const float weaponCD = b.readFloat();
  const auto type = static_cast<std::int8_t>(b.readByte_());
  // A type absent from RealBattleAmmo skips only the decrement; the hook and the broadcasts below
  // still run.
  if (const std::shared_ptr<Ammo>* inBattle = RealBattleAmmo.find(type); inBattle && *inBattle) {
    --(*inBattle)->BallteLastCount;
  }
  if (useConfirmed) useConfirmed(type);
  Messenger::Broadcast(EGameEvent::E_AMMO_USE_RSP, otherCD, weaponCD, type);
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
  // Study battles leave the overall count alone, while the in-battle count above goes down in
  // either case.
  if (!BattleManager::InStudy()) --currentCount;
}

void AmmoManager::AMMO_SELECT_RSP(ByteBuffer& b) {
  if (!accepted(b)) return;
  // The short and the int are not used, but reading them still makes a body that lacks them fail
  // before the broadcast.
  b.readShort();
  b.readInt();
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
}

void AmmoManager::SET_SOLO_AMMO_RSP(ByteBuffer& b) {
  Proto::LOGIC_CLIENT_SOLO_SET_AMMO reply;
  MapWarSchema::readSizedMessage(b, reply);
  // A message without its status record is treated as malformed and throws, before any of the
  // map's hooks is called.
  const Proto::ResultInfo* status = Proto::statusOf(reply);
  if (!status) throw Corvane::Net::BufferFormatError("solo ammunition loadout 4517 without its status record");
  if (!status->is_success()) {
    warn(status->err_info());
    return;
  }
  MapWarServices& map = mapWarServices();
  if (map.setEnergy) map.setEnergy(reply.energy());
  // The reply lists the complete loadout, so the old one is cleared first; otherwise weapons taken
  // off would stay beside the new ones. Each hook is optional and is skipped when not installed.
  if (map.clearAmmos) map.clearAmmos();
  for (const Proto::TakeOnAmmo& ammo : reply.ammo()) {
    if (map.addAmmo) map.addAmmo(ammo.type(), ammo.index(), ammo.count());
  }
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
}

void AmmoManager::AMMO_CANCEL_SELECT(ByteBuffer& b) {
  if (!accepted(b)) return;
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
}

void AmmoManager::FLAGSHIP_FINISH(ByteBuffer& b) {
  if (b.readBool()) {
    setCoin(b.readInt());
  } else {
    refusedWithCoinAndFlagships(b);
  }
  // Sent for success and refusal alike, because a refusal also changes the coin and the flagship
  // list.
  Messenger::Broadcast(EGameEvent::E_FLAGSHIP_FINISH_RSP);
}

void AmmoManager::FLAGSHIP_REPAIR(ByteBuffer& b) {
  // Success has no body beyond the flag. Only a refusal brings data, and the broadcast follows in
  // both cases.
  if (!b.readBool()) refusedWithCoinAndFlagships(b);
  Messenger::Broadcast(EGameEvent::E_FLAGSHIP_REPAIR_RSP);
}

void AmmoManager::FLAGSHIP_SELECT(ByteBuffer& b) {
  if (b.readBool()) {
    Messenger::Broadcast(EGameEvent::E_FLAGSHIP_SELECT_RSP);
    return;
  }
  const std::string text = b.readUTF();
  // This refusal carries flagships but no coin, so refusedWithCoinAndFlagships cannot be used: it
  // would take the first four bytes of the list for a coin.
  auto ships = Player::bytesReadFlagShip(b);
  warn(text);
  replaceFlagShips(std::move(ships));
}

void AmmoManager::FLAGSHIP_REPAIR_ADD(ByteBuffer& b) {
  const std::int16_t sid = b.readShort();
  auto tables = SampleFactoryComponent::Tables();
  // The row id comes first because the record that reads the rest of the body is obtained from
  // that row; an unknown id leaves the remainder unread.
  std::shared_ptr<Ship> ship = tables ? tables->shipSample.getInstance(sid) : nullptr;
  if (!ship) {
    plat::log::warning(fmt::format("flagship repair 1080 names no ship row {}: ignored", sid));
    return;
  }
  ship->flagShipBytesRead(b);
  Player* p = localPlayer();
  if (!p) {
    // With no player there is no list to hold the ship, so a repair timer on it would otherwise
    // run on without an owner.
    StopTimer(ship->repairEvent);
    return;
  }
  // The change is made on a copy and handed over through the setter, so anyone still holding the
  // previous map does not see it altered. A missing map starts as an empty one.
  auto ships = p->FlagShips() ? std::make_shared<Player::ShipMap>(*p->FlagShips()) : std::make_shared<Player::ShipMap>();
  // Indexing creates an empty slot for a type the player did not have, which is why the slot is
  // tested before its timer is read.
  std::shared_ptr<Ship>& slot = (*ships)[ship->type];
  // The replaced record's repair timer goes with it.
  if (slot && slot->repairEvent != ship->repairEvent) StopTimer(slot->repairEvent);
  slot = ship;
  p->FlagShips(ships);
  Messenger::Broadcast(EGameEvent::E_FLAGSHIP_REPAIR_EVENT_ADD);
}

void AmmoManager::AMMO_TECH_UPGRADE(ByteBuffer& b) {
  if (!accepted(b)) return;
  // Metal comes before crystal here, the reverse of the buy reply, so the two reads must not be
  // swapped.
  const std::int32_t metal = b.readInt();
  const std::int32_t crystal = b.readInt();
  const std::int16_t sid = b.readShort();
  if (Player* p = localPlayer()) {
    p->Metal(metal);
    p->Crystal(crystal);
  }
  auto tables = SampleFactoryComponent::Tables();
  // The cast yields null both for an id without a row and for a row of another kind. The balances
  // above are already applied by then and stay applied.
  auto tech = tables ? std::dynamic_pointer_cast<AmmoTech>(tables->techSample.getInstance(sid)) : nullptr;
  if (!tech) {
    plat::log::error(fmt::format("weapon tech upgrade 1275 names row {}, which is no weapon tech: ignored", sid));
    return;
  }
  // Technologies are keyed by type, so an upgraded row takes the place of the lower one instead of
  // standing beside it.
  Techs.insert_or_assign(tech->type, tech);
  Messenger::Broadcast(EGameEvent::E_AMMO_TECH_UPGRADE_RSP, tech);
}

void AmmoManager::AMMO_TECH_REFRESH(ByteBuffer& b) { bytesReadAmmoTechs(b); }

void AmmoManager::AMMO_WEAPON_REFRESH(ByteBuffer& b) { bytesReadAmmos(b, true); }

void AmmoManager::AMMO_FLAGSHIP_REFRESH(ByteBuffer& b) {
  const std::vector<std::int16_t> techs = ReadWeaponTechBlock(b);
  const std::vector<OwnedWeaponRecord> weapons = ReadOwnedWeaponBlock(b);
  auto ships = Player::bytesReadFlagShip(b);
  const std::int8_t flagshipType = b.readByte();
  Player::bytesReadFlagTechs(b);
  // Applying starts only after the last block of the body has been read, and the flagship list is
  // in place before the type in use is set.
  ApplyTechs(techs);
  ApplyAmmos(weapons, true);
  replaceFlagShips(std::move(ships));
  if (Player* p = localPlayer()) p->UseFlagShipType(flagshipType);
}

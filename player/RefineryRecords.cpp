/*
 * Turns refinery records into refinery rows and running timers, and later takes those timers down
 * again. A station form is read into a PendingRefine, which keeps the timers until commit hands
 * them on or discard stops them, so a read that throws ends in discard. ReadRefineEntry adds the
 * row lookup around that form, while the battle form fills a refinery without timers. When a
 * station list is replaced, HeldRefineTimersOf has to run before the new list is read and
 * StopReplacedRefineTimers after it, because both look into the player's table of refinery-ship
 * timers.
 */
#include "player/RefineryRecords.h"

#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerFeatures.h"

using Corvane::Net::ByteBuffer;

namespace {

// A refinery-ship entry: int16 row id, int32 uid, bool, maybe the ship's timer.
// An unknown row still consumes its record.
void readShipEntry(ByteBuffer& buffer, RefineBuilding& refine, std::vector<std::shared_ptr<RefineShipUpEvent>>& timers) {
  const std::int16_t sid = buffer.readShort();
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  auto copy = t ? std::dynamic_pointer_cast<RefineShip>(t->refineShipSample.getInstance(sid)) : nullptr;
  const std::int32_t uid = buffer.readInt();
  std::shared_ptr<RefineShipUpEvent> timer;
  if (buffer.readBool()) {
    timer = ReadRefineShipUpEvent(buffer);
    // Without a ship the timer never reaches the list that PendingRefine looks after, so it is
    // stopped here.
    if (!copy) StopTimer(timer);
  }
  if (!copy) {
    plat::log::warning(fmt::format("refineShipSample sid readerro={}", sid));
    return;
  }
  copy->uid = uid;
  if (timer) timers.push_back(timer);
  refine.refineShips.push_back(copy);
}

}  // namespace

RefineBuildingEvent& RefineBuildingEvent::bytesRead(ByteBuffer& buffer) {
  colonizeShipUid = buffer.readInt();
  buildingType = buffer.readByte();
  isBorn = buffer.readBool();
  // Set before the timer record is read, so the end action is in place if that read starts the
  // timer.
  timeOverAction = [this] { sendUpgradeOver(); };
  TimeEvent::bytesRead(buffer);
  return *this;
}

void RefineBuildingEvent::sendUpgradeOver() const {
  const std::int32_t uid = colonizeShipUid;
  const std::int8_t type = buildingType;
  SendGameRequest(3009, 27, false, [uid, type](ByteBuffer& b) {
    b.writeInt(uid);
    b.writeByte(type);
  });
}

std::shared_ptr<RefineShipUpEvent> ReadRefineShipUpEvent(ByteBuffer& buffer) {
  auto event = std::make_shared<RefineShipUpEvent>();
  event->colonizeUid = buffer.readInt();
  event->buildingType = buffer.readByte();
  event->refineShipUid = buffer.readInt();
  // The action is stored in the event itself; a shared pointer here would form a cycle that keeps
  // the event alive.
  std::weak_ptr<RefineShipUpEvent> weak = event;
  event->timeOverAction = [weak] {
    if (auto self = weak.lock()) sendRefineShipUpOver(*self);
  };
  event->bytesRead(buffer);
  return event;
}

void sendRefineShipUpOver(RefineShipUpEvent& event) {
  // Held for the whole call: erasing the table's entry may drop an owner while the event's fields
  // are still needed below.
  auto self = std::static_pointer_cast<RefineShipUpEvent>(event.shared_from_this());
  StopTimer(self);
  auto& table = Player::RefineShipUpEvents();
  auto it = table.find(event.key());
  // A newer timer may be filed under the same key by now, and that one must stay.
  if (it != table.end() && it->second == self) table.erase(it);
  const std::int32_t uid = event.colonizeUid, shipUid = event.refineShipUid;
  const std::int8_t type = event.buildingType;
  SendGameRequest(3009, 28, false, [uid, type, shipUid](ByteBuffer& b) {
    b.writeInt(uid);
    b.writeByte(type);
    b.writeInt(shipUid);
  });
}

void PendingRefine::commit() {
  if (done_) return;
  done_ = true;
  for (const auto& timer : shipTimers_) Player::AddRefineShipUpgradeEvent(timer);
  if (refine && refine->upgradeEvent) occupyWorker(refine->upgradeEvent);
}

void PendingRefine::discard() {
  // After commit this does nothing, which lets the destructor call it unconditionally. A
  // moved-from object has empty timer lists, so its destructor stops nothing either.
  if (done_) return;
  done_ = true;
  for (const auto& timer : shipTimers_) StopTimer(timer);
  for (const auto& timer : ownTimers_) StopTimer(timer);
}

PendingRefine ReadRefineStationForm(ByteBuffer& buffer, std::shared_ptr<RefineBuilding> refine) {
  PendingRefine pending;
  pending.refine = refine;
  RefineBuilding& r = *refine;
  r.positionX = buffer.readFloat();
  r.positionY = buffer.readFloat();
  r.positionZ = buffer.readFloat();
  r.refineShips.clear();
  const int ships = buffer.readByte_();
  for (int i = 0; i < ships; ++i) readShipEntry(buffer, r, pending.shipTimers_);
  r.state = buffer.readByte();
  if (buffer.readBool()) {
    auto event = std::make_shared<RefineBuildingEvent>();
    r.upgradeEvent = event;
    // Listed before its bytes are read, so that if bytesRead throws, the destructor of pending
    // still stops this timer; the speed-up timer below follows the same order.
    pending.ownTimers_.push_back(event);
    event->bytesRead(buffer);
  }
  if (buffer.readBool()) {
    auto event = std::make_shared<RefineSpeedUpEvent>();
    pending.ownTimers_.push_back(event);
    r.SpeedupEvent(event);
    event->bytesRead(buffer);
  }
  r.isDamage = buffer.readBool();
  return pending;
}

void ReadRefineBattleForm(ByteBuffer& buffer, RefineBuilding& refine) {
  refine.life = buffer.readFloat();
  refine.setCurrentLife(refine.life);
  refine.armorType = buffer.readByte();
  for (float& arg : refine.armorArgs) arg = buffer.readFloat();
  refine.positionX = buffer.readFloat();
  refine.positionY = buffer.readFloat();
  refine.positionZ = buffer.readFloat();
  refine.refineShips.clear();
  const int ships = buffer.readByte_();
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  for (int i = 0; i < ships; ++i) {
    const std::int16_t sid = buffer.readShort();
    const std::int16_t repair = buffer.readShort();
    auto copy = t ? std::dynamic_pointer_cast<RefineShip>(t->refineShipSample.getInstance(sid)) : nullptr;
    // Both int16 values are already consumed, so skipping leaves the buffer at the next ship: 3
    // entries take 12 bytes whether or not their rows are known.
    if (!copy) {
      plat::log::warning(fmt::format("refineShipSample sid readerro={}", sid));
      continue;
    }
    copy->repairValue = repair;
    refine.refineShips.push_back(copy);
  }
}

std::shared_ptr<RefineBuilding> RefineRowCopy(std::int16_t sid) {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  // The cast gives null for a missing row and equally for a building row that is not a refinery.
  auto copy = t ? std::dynamic_pointer_cast<RefineBuilding>(t->buildingSample.getInstance(sid)) : nullptr;
  if (!copy) plat::log::warning(fmt::format("refinery row {} is not in the building table", sid));
  return copy;
}

PendingRefine ReadRefineEntry(ByteBuffer& buffer, std::int32_t stationUid) {
  const std::int16_t sid = buffer.readShort();
  auto copy = RefineRowCopy(sid);
  const bool known = copy != nullptr;
  // A throwaway refinery lets the form be read to its end, so the buffer stands behind the whole
  // entry.
  if (!known) copy = std::make_shared<RefineBuilding>();
  copy->colonizeShipUid = stationUid;
  PendingRefine pending = ReadRefineStationForm(buffer, copy);
  if (!known) {
    pending.discard();
    pending.refine.reset();
  }
  return pending;
}

void ReplaceRefineShip(RefineBuilding& refine, const std::shared_ptr<RefineShip>& ship) {
  if (!ship) return;
  for (auto& held : refine.refineShips) {
    // The loop goes on after a match: with held uids 7, 9, 7 and a new ship 7, the first and third
    // places end up sharing the new object.
    if (!held || held->uid != ship->uid) continue;
    Player::RemoveRefineShipUpgradeEvent(RefineShipUpEvent::CreateKey(refine.colonizeShipUid, refine.type, held->uid));
    held = ship;
  }
}

HeldRefineTimers HeldRefineTimersOf(const std::vector<std::shared_ptr<ColonizeStation>>& stations) {
  HeldRefineTimers held;
  const auto& table = Player::RefineShipUpEvents();
  for (const auto& station : stations) {
    if (!station) continue;
    for (const auto& [type, refine] : station->buildings) {
      if (!refine) continue;
      if (refine->upgradeEvent) held.own.push_back(refine->upgradeEvent);
      if (refine->SpeedupEvent()) held.own.push_back(refine->SpeedupEvent());
      for (const auto& ship : refine->refineShips) {
        if (!ship) continue;
        const std::string key = RefineShipUpEvent::CreateKey(refine->colonizeShipUid, refine->type, ship->uid);
        auto it = table.find(key);
        if (it != table.end()) held.ships.emplace_back(key, it->second);
      }
    }
  }
  return held;
}

void StopReplacedRefineTimers(const HeldRefineTimers& held) {
  for (const auto& timer : held.own) StopTimer(timer);
  auto& table = Player::RefineShipUpEvents();
  for (const auto& [key, timer] : held.ships) {
    auto it = table.find(key);
    // If timer A was held under this key and the new list has filed B there, the lookup gives B
    // and the entry stays.
    if (it != table.end() && it->second == timer) Player::RemoveRefineShipUpgradeEvent(key);
  }
}

/*
 * Decodes the player's countdown records and carries out what follows when they end. Readers take
 * fields in wire order, bind an end action where the kind has one, and finish with bytesRead,
 * which starts the countdown, so the action must be in place before it. An end action holds its
 * timer weakly. Buff ends edit the player's buff table and broadcast the change, while conversion,
 * colonize and mission ends send a game request.
 */
#include "player/PlayerTimers.h"

#include <fmt/format.h>

#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "player/GameRequests.h"
#include "player/Player.h"

void StopTimer(const std::shared_ptr<TimeEvent>& event) {
  if (event) TimeEventManager::Instance().removeTimeEvent(event);
}

std::string RefineShipUpEvent::CreateKey(std::int32_t colonizeUid, std::int8_t buildingType, std::int32_t refineShipUid) {
  // The separators keep keys distinct: without them 1, 12, 5 and 11, 2, 5 would both read 1125.
  // The int8 prints as a number, not as a character.
  return fmt::format("{}_{}_{}", colonizeUid, buildingType, refineShipUid);
}

std::string RefineShipUpEvent::key() const { return CreateKey(colonizeUid, buildingType, refineShipUid); }

std::shared_ptr<EnergyBuyEvent> EnergyBuyEvent::Read(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<EnergyBuyEvent>();
  event->buyCount = buffer.readByte_();
  event->bytesRead(buffer);
  return event;
}

namespace {
// The end action of a timer that reaches the timer only while it lives.
template <class T>
std::function<void()> whileAlive(const std::shared_ptr<T>& event, void (T::*action)()) {
  // The action is stored in the timer it acts on, so a shared pointer here would form a cycle and
  // keep the timer alive for good.
  std::weak_ptr<T> weak = event;
  return [weak, action] {
    // self holds the timer through the call, so an action may drop the player's reference, as
    // BuffOver does, and still use its own fields.
    if (auto self = weak.lock()) ((*self).*action)();
  };
}
}  // namespace

std::shared_ptr<BuffActiveEvent> BuffActiveEvent::Read(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<BuffActiveEvent>();
  event->buffSid = buffer.readShort();
  event->timeOverAction = whileAlive(event, &BuffActiveEvent::BuffOver);
  event->bytesRead(buffer);
  return event;
}

void BuffActiveEvent::BuffOver() {
  auto& player = Player::player;
  if (!player) return;
  auto& table = player->BuffActiveEvents();
  auto* held = table.find(buffSid);
  // Identity decides, not the id: if timer A for buff 5 was replaced by B, A's end finds B under 5
  // and leaves it there.
  if (!held || held->get() != this) return;
  table.erase(buffSid);
  Messenger::Broadcast(EGameEvent::E_BuffActiveEventsChange);
}

ScienceBuffActiveEvent& ScienceBuffActiveEvent::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  buffSid = buffer.readShort();
  // shared_from_this needs a shared_ptr to own this timer already, as it does in ReadTimer.
  timeOverAction = whileAlive(std::static_pointer_cast<ScienceBuffActiveEvent>(shared_from_this()),
                              &ScienceBuffActiveEvent::BuffOver);
  // The base is named because a plain call would recurse into this method.
  TimeEvent::bytesRead(buffer);
  return *this;
}

void ScienceBuffActiveEvent::BuffOver() {
  // The tech panel hears of the end whether or not the buff table filed this timer;
  // a normal buff filed under the same id is not this timer's to remove.
  if (auto& player = Player::player) {
    auto& table = player->BuffActiveEvents();
    auto* held = table.find(buffSid);
    if (held && static_cast<const TimeEvent*>(held->get()) == this) {
      table.erase(buffSid);
      Messenger::Broadcast(EGameEvent::E_BuffActiveEventsChange);
    }
  }
  Messenger::Broadcast(EGameEvent::E_SCIENCEBUFF_OVERTIME, buffSid);
}

std::shared_ptr<MineConvertEvent> MineConvertEvent::Read(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<MineConvertEvent>();
  event->pipeline = buffer.readByte_();
  // The record carries no separate type; the pipeline number doubles as it, so pipeline 2 gives
  // myType 2, crystal.
  event->myType = event->pipeline;
  event->metal = buffer.readInt();
  event->crystal = buffer.readInt();
  event->timeOverAction = whileAlive(event, &MineConvertEvent::sendTimeOver);
  event->bytesRead(buffer);
  return event;
}

void MineConvertEvent::sendTimeOver() {
  StopTimer(shared_from_this());
  const std::uint8_t line = pipeline;
  SendGameRequest(3009, 38, false, [line](Corvane::Net::ByteBuffer& b) { b.writeByte_(line); });
}

namespace {
// The time-over requests of the colonize jobs name no ids to the connection.
void sendColonizeTimeOver(std::uint8_t subId, std::int32_t shipUid) {
  SendGameRequest(3009, subId, false, [shipUid](Corvane::Net::ByteBuffer& b) { b.writeInt(shipUid); });
}
}  // namespace

std::shared_ptr<ColonizeShipProduceEvent> ColonizeShipProduceEvent::Read(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<ColonizeShipProduceEvent>();
  event->shipSid = buffer.readShort();
  event->shipUid = buffer.readInt();
  event->timeOverAction = whileAlive(event, &ColonizeShipProduceEvent::timeOver);
  event->bytesRead(buffer);
  return event;
}

void ColonizeShipProduceEvent::timeOver() {
  // Another production may hold the slot by now; it must stay, yet the request for this one still
  // goes out.
  if (Player::player && Player::player->ColonizeShipProduceEvent().get() == this) {
    Player::player->ColonizeShipProduceEvent(nullptr);
  }
  sendColonizeTimeOver(31, shipUid);
}

std::shared_ptr<ColonizeShipFixEvent> ColonizeShipFixEvent::Read(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<ColonizeShipFixEvent>();
  event->shipUid = buffer.readInt();
  event->timeOverAction = whileAlive(event, &ColonizeShipFixEvent::timeOver);
  event->bytesRead(buffer);
  return event;
}

void ColonizeShipFixEvent::timeOver() { sendColonizeTimeOver(35, shipUid); }

std::shared_ptr<ColonizeShipUpgradeEvent> ColonizeShipUpgradeEvent::Read(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<ColonizeShipUpgradeEvent>();
  event->shipUid = buffer.readInt();
  event->timeOverAction = whileAlive(event, &ColonizeShipUpgradeEvent::timeOver);
  event->bytesRead(buffer);
  return event;
}

std::shared_ptr<MissionRefreshEvent> MissionRefreshEvent::ReadBlock(Corvane::Net::ByteBuffer& buffer) {
  // On false nothing more is read, so the buffer stands just past the flag and the caller gets
  // null.
  if (!buffer.readBool()) return nullptr;
  auto event = std::make_shared<MissionRefreshEvent>();
  event->timeOverAction = whileAlive(event, &MissionRefreshEvent::timeOver);
  event->bytesRead(buffer);
  return event;
}

void MissionRefreshEvent::timeOver() { SendGameRequest(3016, 5, true, [](Corvane::Net::ByteBuffer&) {}); }

void ColonizeShipUpgradeEvent::timeOver() { sendColonizeTimeOver(21, shipUid); }

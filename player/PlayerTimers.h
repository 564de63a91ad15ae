#pragma once
// The countdowns the player record holds. Each is read from its wire record
// and starts on the timer service as soon as it is read.
#include <cstdint>
#include <memory>
#include <string>

#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"

// Starts a countdown of the given kind from its common timer record.
template <class T>
std::shared_ptr<T> ReadTimer(Corvane::Net::ByteBuffer& buffer) {
  auto event = std::make_shared<T>();
  event->bytesRead(buffer);
  return event;
}

// Removes the countdown from the timer service when one is held.
void StopTimer(const std::shared_ptr<TimeEvent>& event);

// The protection time left; when it ends the player record forgets it.
class SafeTimeEvent : public TimeEvent {};

// Cool-down of one protection item of the store.
class SafeTimeCD : public TimeEvent {
 public:
  // Row id of the protection item.
  std::int16_t sid = 0;
};

// An active player buff: int16 buff row id, then the common timer record. Its
// end removes it from the player's buff table while the table holds it.
class BuffActiveEvent : public TimeEvent {
 public:
  std::int16_t buffSid = 0;
  static std::shared_ptr<BuffActiveEvent> Read(Corvane::Net::ByteBuffer& buffer);
  void BuffOver();
};

// The timer of a bought corps tech, in the same record with the tech's row id.
// Its end, while the player's buff table holds an entry under the id, removes
// that entry only when it is this timer, and announces the tech's end;
// without an entry under the id nothing happens.
class ScienceBuffActiveEvent : public TimeEvent {
 public:
  std::int16_t buffSid = 0;
  ScienceBuffActiveEvent& bytesRead(Corvane::Net::ByteBuffer& buffer);
  void BuffOver();
};

class TechUpgradeEvent : public TimeEvent {
 public:
  std::int16_t techSid = 0;
};

// Metal (type 1) or crystal (type 2) conversion on one pipeline. Its end
// sends the time-over request 3009/38 with the pipeline.
class MineConvertEvent : public TimeEvent {
 public:
  std::uint8_t pipeline = 0;
  std::int32_t myType = 0;
  std::int32_t metal = 0;
  std::int32_t crystal = 0;
  // The yield has reached the player.
  bool hasGivePlayer = false;
  // uint8 pipeline, int32 metal, int32 crystal, then the common timer record.
  static std::shared_ptr<MineConvertEvent> Read(Corvane::Net::ByteBuffer& buffer);
  void sendTimeOver();
};

// The player's colonize production: int16 produced row id, int32 station
// uid, then the common timer record. Its end clears the player's production
// timer (when it is this one) and asks to finish with 3009/31.
class ColonizeShipProduceEvent : public TimeEvent {
 public:
  std::int16_t shipSid = 0;
  std::int32_t shipUid = 0;
  static std::shared_ptr<ColonizeShipProduceEvent> Read(Corvane::Net::ByteBuffer& buffer);
  void timeOver();
};

// The player's colonize repair: int32 station uid, then the common timer
// record. Its end asks to finish with 3009/35.
class ColonizeShipFixEvent : public TimeEvent {
 public:
  std::int32_t shipUid = 0;
  static std::shared_ptr<ColonizeShipFixEvent> Read(Corvane::Net::ByteBuffer& buffer);
  void timeOver();
};

// A colonize station's upgrade: int32 station uid, then the common timer
// record. Its end asks to finish with 3009/21.
class ColonizeShipUpgradeEvent : public TimeEvent {
 public:
  std::int32_t shipUid = 0;
  static std::shared_ptr<ColonizeShipUpgradeEvent> Read(Corvane::Net::ByteBuffer& buffer);
  void timeOver();
};

class RefineShipUpEvent : public TimeEvent {
 public:
  std::int32_t colonizeUid = 0;
  std::int8_t buildingType = 0;
  std::int32_t refineShipUid = 0;
  // colonize-station uid, building type and refinery-ship uid joined by "_".
  std::string key() const;
  static std::string CreateKey(std::int32_t colonizeUid, std::int8_t buildingType, std::int32_t refineShipUid);
};

// The countdown to the next daily mission refresh; at its end it asks for the
// new list (3016/5, watched).
class MissionRefreshEvent : public TimeEvent {
 public:
  // The block: bool present; if present the timer record. Absent gives none.
  static std::shared_ptr<MissionRefreshEvent> ReadBlock(Corvane::Net::ByteBuffer& buffer);
  void timeOver();
};

// Building upgrade of an owned building.
class BuildingEvent : public TimeEvent {
 public:
  std::int8_t buildingType = 0;
  bool isBorn = false;
};

// An energy purchase: uint8 purchase count, then the common timer record.
class EnergyBuyEvent : public TimeEvent {
 public:
  std::uint8_t buyCount = 0;
  static std::shared_ptr<EnergyBuyEvent> Read(Corvane::Net::ByteBuffer& buffer);
};

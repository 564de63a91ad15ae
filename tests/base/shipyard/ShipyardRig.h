#pragma once
// The ship factory service on small unit tables with a fake timer clock, a request
// recorder and the delivery of reply bodies. Yard rows on top of the unit tables:
// small ships 3101 (type 3, sortid 2) and 3201 (type 4, sortid 1), heavy ships
// 3301 (type 5) and 3401 (type 7, never owned here: locked); build times 100, 40,
// 60 and 80 s; needPop 1, 2, 3, 4; needMetal 10 each; model paths "m_ship<sid>".
#include "battle/ammo/AmmoManager.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/UnitServices.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "net/ByteBuffer.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/ShipyardWire.h"
#include "tests/support/UnitTables.h"
#include "tests/support/UnitWire.h"

namespace shipyard_tests {

using namespace testing_support;
using Corvane::Net::ByteBuffer;

class ShipyardRig {
 public:
  ShipyardRig() {
    reset();
    setTimerClock([this] { return now; });
    tables = unitTables();
    yardShip(3101, 3, 1, 2, 100, 1);
    yardShip(3201, 4, 1, 1, 40, 2);
    yardShip(3301, 5, 2, 0, 60, 3);
    yardShip(3401, 7, 2, 0, 80, 4);
    InstallShipFactoryManager();
    // The weapon service answers the flagship repairs.
    InstallAmmoManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    manager = ShipFactoryManager::Find();
    Player::player = std::make_shared<Player>();
  }
  ~ShipyardRig() { reset(); }

  static void reset() {
    player_tests::PlayerRig::reset();
    unitServices() = {};
  }

  void yardShip(std::int16_t sid, std::int8_t type, std::int32_t produceType, std::int32_t sortid,
                std::int32_t buildTime, std::int32_t needPop) {
    auto ship = unitShip(sid, Ship::KIND_NORMAL, type);
    ship->produceType = produceType;
    ship->sortid = sortid;
    ship->buildTime = buildTime;
    ship->needPop = needPop;
    ship->needMetal = 10;
    ship->path = "m_ship" + std::to_string(sid);
    tables->shipSample.Add(ship);
  }

  // Owns the yard ships of types 3, 4 and 5 with the given counts.
  void ownYardShips(std::int16_t count = 0) {
    ByteBuffer out;
    writeShipList(out, {{3101, {.count = count}}, {3201, {.count = count}}, {3301, {.count = count}}});
    ByteBuffer in(out.byteArry());
    manager->BytesReadShips(in, false);
  }

  // Reads a queue set into the service.
  void readQueues(const std::vector<ShipyardQueue>& queues) {
    Bytes out;
    writeShipyardQueueSet(out, queues);
    ByteBuffer in(std::vector<std::uint8_t>(out.data()));
    manager->bytesReadPipelines(in);
  }

  // Moves the timer clock on and runs one scan of the timer service.
  void pass(float seconds) {
    now += seconds;
    TimeEventManager::Instance().scan();
  }

  // Delivers a reply body to the handler registered for the id.
  static void reply(std::int16_t id, const Bytes& body) {
    ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << id;
    handler(id, b);
  }

  float now = 10.0f;
  std::shared_ptr<SampleFactory> tables;
  ShipFactoryManager* manager = nullptr;
  SentRequests sent;
};

}  // namespace shipyard_tests

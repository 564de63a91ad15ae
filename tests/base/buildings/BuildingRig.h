#pragma once
// The station economy on small tables: building rows of types 1, 2, 3, 6, 7,
// 21, 52, 57, 72 and 90 at a few levels, techs, a fake timer clock, requests
// recorded instead of sent, and the building service and worker pool bound as
// the managers would be. Process statics are reset on the way in and out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BaseWiring.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/BuildingRules.h"
#include "base/techs/TechRules.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerTimers.h"
#include "player/SnapshotSections.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/BaseFeatures.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/BuildingTables.h"
#include "tests/support/TableRows.h"

namespace base_testing {

using testing_support::buildingTables;
using testing_support::Bytes;
using testing_support::level;
using testing_support::row;
using testing_support::sidOf;

struct Sent {
  std::int16_t mainId = 0;
  std::uint8_t subId = 0;
  bool watched = false;
  std::vector<std::uint8_t> bytes;  // the whole request, ids included
};

class BuildingRig {
 public:
  BuildingRig() {
    reset();
    setTimerClock([this] { return now; });
    tables = buildingTables();
    SampleFactoryComponent::setTables(tables);
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
      Sent s;
      s.bytes = b.byteArry();
      s.mainId = static_cast<std::int16_t>(s.bytes[0] | (s.bytes[1] << 8));
      s.subId = s.bytes[2];
      s.watched = mainId != 0 || subId != 0;
      sent.push_back(std::move(s));
    });
    InstallBase();
    testing_support::fillBaseFeatures(features);
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    Player::player = std::make_shared<Player>();
    Player::player->Buildings(std::make_shared<Player::BuildingMap>());
  }
  ~BuildingRig() { reset(); }

  static void reset() {
    player_tests::PlayerRig::reset();
    SetGameRequestSender({});
    SCVManager::ResetForTests();
    BuildingManager::ResetForTests();
    BuildingRules::activeBuffPercent = {};
    BuildingRules::buyWorkerOffer = {};
    TechRules::corpsTechPercent = {};
  }

  Player& player() { return *Player::player; }
  Player::BuildingMap& buildings() { return *Player::player->Buildings(); }

  // An owned copy of a type at a level, optionally with a running job.
  std::shared_ptr<Building> own(std::int32_t type, std::int32_t lv, std::int32_t remaining = -1, bool isBorn = false) {
    OwnedBuildingRecord record;
    record.sid = sidOf(type, lv);
    record.hasTimer = remaining >= 0;
    record.buildingType = static_cast<std::int8_t>(type);
    record.isBorn = isBorn;
    record.remaining = remaining;
    record.total = remaining * 2;
    auto b = record.Apply();
    buildings()[b->type] = b;
    return b;
  }

  // Hands the body to the handler of the reply id, as the pump would.
  void reply(std::int16_t id, const Bytes& body) {
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << "no handler for " << id;
    std::vector<std::uint8_t> copy = body.data();
    Corvane::Net::ByteBuffer buffer(std::move(copy));
    handler(id, buffer);
  }

  // Runs the timer service's scans up to the given time.
  void advanceTo(float t) {
    now = t;
    TimeEventManager::Instance().scan();
  }

  std::size_t count(std::int16_t mainId, std::uint8_t subId) const {
    std::size_t n = 0;
    for (const Sent& s : sent) n += s.mainId == mainId && s.subId == subId ? 1 : 0;
    return n;
  }

  std::vector<Sent> sent;
  std::shared_ptr<SampleFactory> tables;
  float now = 10.0f;
  // The base's feature calls, as the client registers them.
  testing_support::PlayerFeaturesStub features;
};

// Writes an owned building record.
inline Bytes& record(Bytes& b, std::int16_t sid, std::int32_t remaining = -1, bool isBorn = false,
                     std::int32_t total = 0) {
  b.i16(sid).b(remaining >= 0);
  if (remaining >= 0) b.i8(static_cast<std::int8_t>(sid / 100)).b(isBorn).i32(remaining).i32(total ? total : remaining);
  return b;
}

}  // namespace base_testing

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
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TableRows.h"

namespace base_testing {

using testing_support::Bytes;
using testing_support::row;

struct Sent {
  std::int16_t mainId = 0;
  std::uint8_t subId = 0;
  bool watched = false;
  std::vector<std::uint8_t> bytes;  // the whole request, ids included
};

// Row id of a building type at a level: type * 100 + level (type 1 level 2 is 102).
constexpr std::int16_t sidOf(std::int32_t type, std::int32_t level) { return static_cast<std::int16_t>(type * 100 + level); }

template <class Kind>
std::shared_ptr<Kind> level(std::int32_t type, std::int32_t lv, std::int32_t top) {
  auto r = row<Kind>(sidOf(type, lv));
  r->type = static_cast<std::int8_t>(type);
  r->level = lv;
  r->name = "bld_" + std::to_string(type);
  r->lastLevelSid = lv > 1 ? sidOf(type, lv - 1) : 0;
  r->nextLevelSid = lv < top ? sidOf(type, lv + 1) : 0;
  r->levelUpMetal = 100 * lv;
  r->levelUpCrystal = 50 * lv;
  r->levelUpTime = 100 * lv;
  r->needMainLevel = lv;
  r->exp = 10 * lv;
  return r;
}

inline std::shared_ptr<SampleFactory> buildingTables() {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (int lv = 1; lv <= 3; ++lv) {
    auto c = level<CenterBuilding>(1, lv, 3);
    c->needMainLevel = 0;
    c->needPlayLevel = static_cast<std::int16_t>(lv * 5);
    c->metalCap = 1000 * lv;
    c->crystalCap = 500 * lv;
    t->buildingSample.Add(c);
  }
  for (int lv = 1; lv <= 2; ++lv) {
    auto h = level<HangarBuilding>(57, lv, 2);
    h->storePop = 10 * lv;
    h->portalNum = static_cast<std::uint8_t>(lv);
    t->buildingSample.Add(h);
    for (int type : {2, 3}) t->buildingSample.Add(level<FactoryBuilding>(type, lv, 2));
    auto crystal = level<StoreBuilding>(6, lv, 2);
    crystal->crystalCap = 2000 * lv;
    t->buildingSample.Add(crystal);
    auto metal = level<StoreBuilding>(7, lv, 2);
    metal->metalCap = 3000 * lv;
    t->buildingSample.Add(metal);
    t->buildingSample.Add(level<TechBuilding>(21, lv, 2));
    auto turret = level<AmmunitionBuilding>(72, lv, 2);
    turret->turretSids = "801, x,802,999";
    t->buildingSample.Add(turret);
    t->buildingSample.Add(level<TacticsWeaponBuilding>(90, lv, 2));
  }
  for (int lv = 1; lv <= 11; ++lv) {
    auto track = level<PortalBuilding>(52, lv, 11);
    track->popNum = 5 * lv;
    track->needMainLevel = 1;
    track->atkAddPercentage = 0.01f * static_cast<float>(lv);
    track->lifeAddPercentage = 0.02f * static_cast<float>(lv);
    t->buildingSample.Add(track);
  }
  for (std::int16_t sid : {801, 802}) {
    auto fort = row<Fort>(sid);
    fort->name = "fort_" + std::to_string(sid);
    t->fortSample.Add(fort);
  }
  auto tech1 = row<ShipTech>(301);
  tech1->type = 7;
  tech1->nextLevelSid = 302;
  tech1->levelUpTime = 90.5f;
  auto tech2 = row<ShipTech>(302);
  tech2->type = 7;
  tech2->levelUpMetal = 400;
  tech2->needBuildingLevel = 3;
  tech2->levelUpTime = 100.0f;
  t->techSample.Add(tech1);
  t->techSample.Add(tech2);
  return t;
}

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
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    Player::player = std::make_shared<Player>();
    Player::player->Buildings(std::make_shared<Player::BuildingMap>());
  }
  ~BuildingRig() { reset(); }

  static void reset() {
    Player::player.reset();
    TimeEventManager::Instance().Release();
    Messenger::ResetForTests();
    GeneralManager::ResetForTests();
    playerServices() = PlayerServices{};
    snapshotSections() = defaultSnapshotSections();
    SampleFactoryComponent::setTables(nullptr);
    SetGameRequestSender({});
    SCVManager::ResetForTests();
    BuildingManager::ResetForTests();
    BuildingRules::activeBuffPercent = {};
    BuildingRules::buyWorkerOffer = {};
    TechRules::corpsTechPercent = {};
    setTimerClock({});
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
};

// Writes an owned building record.
inline Bytes& record(Bytes& b, std::int16_t sid, std::int32_t remaining = -1, bool isBorn = false,
                     std::int32_t total = 0) {
  b.i16(sid).b(remaining >= 0);
  if (remaining >= 0) b.i8(static_cast<std::int8_t>(sid / 100)).b(isBorn).i32(remaining).i32(total ? total : remaining);
  return b;
}

}  // namespace base_testing

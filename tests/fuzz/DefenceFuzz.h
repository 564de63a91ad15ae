#pragma once
// The fuzz targets' setting for the turret and guard readers: log echo off, a clock
// moved by the caller, small tables (turrets 3001 -> 3002, guards 4001 -> 4002, the
// turret factory at level 1, colonize station 501), the base services installed
// with requests dropped, and a player with two stations (uid 11 shown on the stage).
// Reset before and after each input.
#include <cstdint>
#include <memory>

#include "base/workers/SCVManager.h"
#include "core/tables/SampleFactory.h"
#include "player/Player.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/StillEngine.h"
#include "tests/support/TableRows.h"

namespace fuzz_support {

inline std::shared_ptr<SampleFactory> defenceTables() {
  using testing_support::row;
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int16_t sid : {3001, 3002}) {
    auto fort = row<Fort>(sid);
    fort->level = sid - 3000;
    fort->nextSid = sid == 3001 ? 3002 : 0;
    fort->needPop = 1;
    fort->needCrystal = 10;
    t->fortSample.Add(fort);
  }
  for (std::int16_t sid : {4001, 4002}) {
    auto guard = row<GuardSatellite>(sid);
    guard->level = sid - 4000;
    guard->nextSid = sid == 4001 ? 4002 : 0;
    guard->effectSids = "501,9999";
    t->guardSatelliteSample.Add(guard);
  }
  auto factory = row<AmmunitionBuilding>(7201);
  factory->type = 72;
  factory->level = 1;
  factory->turretMaxCount = 2;
  t->buildingSample.Add(factory);
  t->colonizeStation.Add(row<ColonizeStation>(501));
  return t;
}

inline void resetDefence() {
  ColonizeShipBehaviour::current = {};
  resetBase();
}

// The setting above; `now` is the clock the timers read.
inline void setUpDefence(float& now) {
  ColonizeShipBehaviour::current = {};
  auto tables = defenceTables();
  setUpBase(now, tables);
  SCVManager::TotalCount(3);
  SCVManager::AvaliableCount(3);
  Player::player = std::make_shared<Player>();
  Player& p = *Player::player;
  p.Buildings(std::make_shared<Player::BuildingMap>());
  (*p.Buildings())[72] = tables->buildingSample.getInstance(7201);
  auto stations = std::make_shared<Player::StationList>();
  for (std::int32_t uid : {11, 12}) {
    auto s = tables->colonizeStation.getInstance(501);
    s->uid = uid;
    s->unlockAmm = "0,1,2";
    s->_popNum = 5;
    stations->push_back(s);
  }
  p.ColonizeStationList(stations);
  // One colony ship for the process, showing the first station.
  static ColonizeShipBehaviour& ship = stillEngine().CreateObject("colony").AddComponent<ColonizeShipBehaviour>();
  ship.colonizeStation = stations->front();
  ColonizeShipBehaviour::current = &ship;
}

// The worker pool stays within its bounds whatever came.
inline void checkWorkers() {
  if (SCVManager::AvaliableCount() < 0 || SCVManager::AvaliableCount() > SCVManager::TotalCount()) __builtin_trap();
}

}  // namespace fuzz_support

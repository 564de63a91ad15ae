#pragma once
// Building rows for tests and demos: a row id of type * 100 + level (type 1
// level 2 is 102), each level chained to the next, with prices and times that
// grow with the level; and small tables holding types 1, 2, 3, 6, 7, 21, 52,
// 57, 72 and 90 at a few levels, turrets 801 and 802 and techs 301 and 302.
// Header-only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/SampleFactory.h"
#include "tests/support/TableRows.h"

namespace testing_support {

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

}  // namespace testing_support

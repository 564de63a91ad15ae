#pragma once
// The ids and amounts of the colonize screens' universe (ColonizeUniverse.h),
// and that universe as the stand-in game server's login snapshot: the
// defending station 11 (level 1, a crystal and a metal refinery of two
// dredgers each), the free station 12 (level 2) and three hulks. Needs only the
// snapshot writers, so the server's scripts can use it.
#include <cstdint>
#include <vector>

#include "tests/support/RefineryWriter.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct ColonizeUniverseIds {
  static constexpr std::int16_t kLevel1 = 1101, kLevel2 = 1102;
  static constexpr std::int16_t kCrystalRefinery = 1501, kMetalRefinery = 1502;
  // The refineries' building types: the keys of a station's refinery map and of 1101.
  static constexpr std::int8_t kCrystalType = 31, kMetalType = 32;
  static constexpr std::int16_t kDredger = 23001;
  static constexpr std::int16_t kDefaultSkin = 1001, kCoinSkin = 1002, kRankSkin = 1003;
  static constexpr std::int32_t kDefender = 11, kSpare = 12;
  static constexpr std::int32_t kMetal = 5000, kCrystal = 4000, kCoin = 300;
  // The stock each refinery holds at the start, and each hulk's hit points.
  static constexpr std::int32_t kStock = 120, kHulkHp = 2;
  static constexpr int kHulks = 3;
  static constexpr std::int32_t kFirstHulk = 900;

  // The defender's two refineries in the station form, without their count.
  static std::vector<RefineEntry> DefenderRefineries() {
    return {{.sid = kCrystalRefinery, .type = kCrystalType, .ships = {{.sid = kDredger, .uid = 1}, {.sid = kDredger, .uid = 2}}},
            {.sid = kMetalRefinery, .type = kMetalType, .ships = {{.sid = kDredger, .uid = 3}, {.sid = kDredger, .uid = 4}}}};
  }

  static SnapshotValues Snapshot() {
    SnapshotValues v;
    v.metal = kMetal;
    v.crystal = kCrystal;
    v.coin = kCoin;
    v.stations = {{.sid = kLevel1, .uid = kDefender, .state = 1, .name = ""},
                  {.sid = kLevel2, .uid = kSpare, .state = 0, .name = ""}};
    Bytes refineries;
    const auto entries = DefenderRefineries();
    refineries.i8(static_cast<std::int8_t>(entries.size()));
    for (const RefineEntry& entry : entries) writeRefine(refineries, kDefender, entry);
    v.stationUnits[kDefender].refineries = refineries.data();
    for (int i = 0; i < kHulks; ++i) v.debris.push_back(kFirstHulk + i);
    return v;
  }
};

}  // namespace testing_support

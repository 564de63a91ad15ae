#pragma once
// The material shop's rows in tests: the fixture's shop goods (one material of each
// quality 1 to 4; goods 41, the White one, costs 10), and the player's standing in the
// shop: an honour rank row of the level given (row 1) and the military integral held.
#include <cstdint>
#include <memory>

#include "core/tables/SampleFactory.h"
#include "core/tables/rows/Progress.h"
#include "player/Player.h"
#include "tests/support/FixtureRows.h"

namespace testing_support {

inline void addMaterialShopGoods(SampleFactory& t) {
  for (const MilitaryGoods& r : readFixtureRows<MilitaryGoods>("sample.militaryGoods.xml")) {
    t.militaryGoodsSample.Add(std::make_shared<MilitaryGoods>(r));
  }
}

// The rank row 1 at the honour level; the player points at it with giveShopStanding.
inline void addHonourRank(SampleFactory& t, std::int32_t honour) {
  auto rank = std::make_shared<MilitaryRank>();
  rank->sid = 1;
  rank->level = honour;
  t.miltaryRank.Add(rank);
}

inline void giveShopStanding(Player& p, std::int32_t integral) {
  p.HonorSid(1);
  p.MilitaryIntegral(integral);
}

}  // namespace testing_support

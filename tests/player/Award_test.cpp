/*
 * Reads award records from bytes and applies an award's gains to a player. A record opens with a
 * bit mask that tells which values follow, and a zero mask means that there is no award.
 */
#include "player/Award.h"

#include <gtest/gtest.h>

#include "player/Player.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;

using testing_support::over;

TEST(Award, WireRecordLengthsAndOrder) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool present;
    std::int32_t position;
  };
  Bytes none, energy, coins;
  none.i32(0);
  energy.i32(Award::A_ENERGY);
  coins.i32(Award::A_BossCoin | Award::A_BlueprintAttrDisplaceCoin).i32(7).i32(9);
  // The positions count the bytes read: 4 for the mask alone, 4 + 4 + 4 = 12 for the mask and two
  // coin numbers. The energy bit makes an award but brings no bytes of its own.
  for (const Case& c : {Case{"zero", none, false, 4}, Case{"energy only", energy, true, 4}, Case{"coins", coins, true, 12}}) {
    ByteBuffer b = over(c.bytes);
    auto award = Award::bytesRead(b);
    EXPECT_EQ(award.has_value(), c.present) << c.name;
    EXPECT_EQ(b.position(), c.position) << c.name;
  }
  ByteBuffer b = over(coins);
  auto award = Award::bytesRead(b);
  EXPECT_EQ(award->blueprintAttrDisplaceCoin, 7);  // before the boss coin despite its higher bit
  EXPECT_EQ(award->bossCoin, 9);
}

TEST(Award, BattleGainPastTheCapAsksForResourcesOnce) {
  player_tests::PlayerRig rig;
  Player& p = rig.makePlayer();
  auto map = std::make_shared<Player::BuildingMap>();
  (*map)[Player::BLD_COMMAND_CENTER] = rig.tables->buildingSample.getInstance(101);
  p.Buildings(map);
  p.Metal(1000);
  p.Crystal(500);
  // Counts the calls: metal and crystal are both raised by one award, yet only one request may go
  // out.
  int requests = 0;
  testing_support::PlayerFeaturesStub features;
  features.proofreadingResources = [&] { ++requests; };
  Award gain;
  gain.setMetal(1);
  gain.setCrystal(1);
  gain.ReportRefreshPlayerRes(p);
  EXPECT_EQ(p.Metal(), 1001);
  EXPECT_EQ(requests, 1);
  Award merit(Award::A_MERIT, 5);
  merit.RefreshPlayerRes();  // merit is carried, not applied
  EXPECT_EQ(p.Metal(), 1001);
}

}  // namespace

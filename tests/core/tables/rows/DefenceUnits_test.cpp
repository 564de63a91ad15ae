/*
 * Checks the turret and guard satellite rows: build and upgrade times, next levels, the range
 * reward line, the skill list and the starting owned state. A fixture publishes a small set of
 * defence tables through SampleFactoryComponent and stands in for the player's buffs through
 * unitServices(). The tests then take rows from those tables by sid and call them. Tables and
 * services are process-wide, so the fixture sets them before each test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "core/tables/rows/Units.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/LogCapture.h"

namespace {

class DefenceRows : public ::testing::Test {
 protected:
  DefenceRows() {
    unitServices() = {};
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    testing_support::addDefenceTables(*tables);
    SampleFactoryComponent::setTables(tables);
  }
  ~DefenceRows() override {
    // Clears the published tables, so nothing reached through SampleFactoryComponent outlives the
    // test.
    SampleFactoryComponent::setTables(nullptr);
    // The buff service captures this fixture by pointer, so it has to go before the fixture does.
    unitServices() = {};
  }
  // The active buff rows' percent sum by type, as the player's buff list gives it.
  void activeBuffs(std::initializer_list<std::int16_t> sids) {
    // The service runs after this call returns, when the array behind the initializer list may be
    // gone, so the sids are kept in a vector that the lambda copies.
    std::vector<std::int16_t> active(sids);
    unitServices().activeBuffPercent = [this, active](std::int32_t type) {
      float sum = 0.0f;
      for (std::int16_t sid : active) {
        auto b = tables->buffSample.get(sid);
        // A sid without a row adds nothing, and neither does a row of another type.
        if (b && b->type == type) sum += b->percent;
      }
      return sum;
    };
  }

  std::shared_ptr<SampleFactory> tables;
  testing_support::LogCapture log;
};

TEST_F(DefenceRows, BuildTimesTakeOnlyTheDefenceBuffs) {
  auto fort = tables->fortSample.getInstance(3001);
  auto guard = tables->guardSatelliteSample.getInstance(4001);
  struct Case {
    std::initializer_list<std::int16_t> buffs;
    std::int32_t build, upgrade;
  };
  // 100 / 1.75 = 57.14 and 200 / 1.75 = 114.3; the ship buff (22) changes nothing.
  for (const Case& c : {Case{{}, 100, 200}, Case{{20, 21}, 57, 114}, Case{{22}, 100, 200}, Case{{20, 21, 22}, 57, 114}}) {
    activeBuffs(c.buffs);
    EXPECT_EQ(fort->BuildTime(), c.build);
    EXPECT_EQ(fort->GetLevelUpTime(), c.upgrade);
    EXPECT_EQ(guard->BuildTime(), c.build);
  }
  activeBuffs({20, 21});
  // 300 / 1.75 is 171.43, and the fraction is dropped as in the turret cases.
  EXPECT_EQ(guard->GetLevelUpTime(), 171);  // 300 / 1.75
  // The call goes through the base type, so the turret's formula has to be reached by virtual
  // dispatch.
  Ship& asShip = *fort;
  EXPECT_EQ(asShip.BuildTime(), 57) << "the turret's time holds through the unit row";
}

TEST_F(DefenceRows, NextLevelsAndTheTop) {
  auto fort = tables->fortSample.getInstance(3002);
  ASSERT_TRUE(fort->NextFort());
  EXPECT_EQ(fort->NextFort(), tables->fortSample.get(3003)) << "a turret's next level is the shared row";
  EXPECT_EQ(fort->GetLevelUpCrystal(), 300);
  EXPECT_FALSE(fort->IsMax());
  auto top = tables->fortSample.getInstance(3003);
  EXPECT_TRUE(top->IsMax());
  EXPECT_EQ(top->NextLevel(), nullptr);
  // With no next level there is nothing to pay or wait for, so both costs read 0.
  EXPECT_EQ(top->GetLevelUpCrystal(), 0);
  EXPECT_EQ(top->GetLevelUpTime(), 0);

  auto guard = tables->guardSatelliteSample.getInstance(4001);
  auto next = guard->NextGuard();
  ASSERT_TRUE(next);
  EXPECT_NE(next, tables->guardSatelliteSample.get(4002)) << "a guard's next level is a private copy";
  EXPECT_EQ(next->sid, 4002);
  EXPECT_TRUE(next->IsMax());
  // The table row is shared, so it is copied before its nextSid is changed; pointing the copy at
  // 4999 makes it a top level.
  auto orphan = std::make_shared<GuardSatellite>(*tables->guardSatelliteSample.get(4001));
  orphan->nextSid = 4999;
  EXPECT_TRUE(orphan->IsMax());
}

TEST_F(DefenceRows, RangeGainIsRoundedToThreeDigitsAndOnlyWhenLonger) {
  auto first = tables->fortSample.getInstance(3001);
  const auto lines = first->ShipUpgradeRewards();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().icon, "IC_ZG_range");
  EXPECT_EQ(lines.back().name, "BlueprintPropertyAtkDis:");
  // The gain is a fraction and travels in rangeOffset, while the whole-number offset stays 0.
  EXPECT_FLOAT_EQ(lines.back().rangeOffset, 1.23f);
  EXPECT_EQ(lines.back().offset, 0);
  for (std::int16_t sid : {3002, 3003}) {  // the next level is shorter; the top has none
    for (const auto& line : tables->fortSample.getInstance(sid)->ShipUpgradeRewards()) EXPECT_NE(line.icon, "IC_ZG_range");
  }
}

TEST_F(DefenceRows, SkillsAreBuiltOncePerTypeAndSkipUnknownRows) {
  auto a = tables->guardSatelliteSample.getInstance(4001);
  auto b = tables->guardSatelliteSample.getInstance(4001);
  const auto& skills = a->BattleEffects();
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills[0]->sid, 501);
  // Comparing addresses shows that the list itself is shared, not merely equal in content.
  EXPECT_EQ(&b->BattleEffects(), &skills) << "two guards of one type read one list";
  EXPECT_EQ(log.count(plat::LogLevel::Error, "Error BattleEffect sid:9999"), 1);
  // The shorter prefix matches an error for whichever sid, so a count of 1 means that no other
  // skill was reported and the second guard did not build the list again.
  EXPECT_EQ(log.count(plat::LogLevel::Error, "Error BattleEffect sid:"), 1);
}

TEST_F(DefenceRows, OwnedStateStartsIdle) {
  Fort fort;
  EXPECT_EQ(fort.index, -1);
  EXPECT_EQ(fort.colonizeUid, 0);
  GuardSatellite guard;
  EXPECT_EQ(guard.position(), plat::Vector3::zero);
}

}  // namespace

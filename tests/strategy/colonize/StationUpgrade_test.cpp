#include "strategy/colonize/StationUpgrade.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/workers/SCVManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"
#include "tests/support/TableRows.h"

namespace {

using testing_support::row;

// Level 1 (row 101) leads to level 2 (row 102), which costs 500 metal and 300 crystal.
class ColonizeStationUpgrade : public ::testing::Test {
 protected:
  ColonizeStationUpgrade() {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    auto first = row<ColonizeStation>(101);
    first->nextLevelSid = 102;
    first->levelUpTime = 3600;
    auto second = row<ColonizeStation>(102);
    second->levelUpMetal = 500;
    second->levelUpCrystal = 300;
    tables->colonizeStation.Add(first);
    tables->colonizeStation.Add(second);
    Player::player = std::make_shared<Player>();
    Player::player->Metal(1000);
    Player::player->Crystal(1000);
    SCVManager::AvaliableCount(1);
  }
  ~ColonizeStationUpgrade() override {
    BuildingRules::activeBuffPercent = {};
    SCVManager::AvaliableCount(0);
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  static std::vector<UpgradeError> kinds(const RequirementList& list) {
    std::vector<UpgradeError> out;
    for (const UpgradeRequirement& r : list) out.push_back(r.m_errorType);
    return out;
  }

  std::shared_ptr<SampleFactory> tables;
};

TEST_F(ColonizeStationUpgrade, TwoType19BuffsOfAQuarterTurnAnHourInto2400Seconds) {
  auto s = tables->colonizeStation.getInstance(101);
  EXPECT_EQ(GetLevelUpTime(*s), 3600);
  BuildingRules::activeBuffPercent = [](std::int32_t type) { return type == 19 ? 0.25f + 0.25f : 0.0f; };
  EXPECT_EQ(GetLevelUpTime(*s), 2400);
}

TEST_F(ColonizeStationUpgrade, PreconditionsComeInTheirOrderAndTheTopLevelStillChecksTheWorker) {
  auto s = tables->colonizeStation.getInstance(101);
  EXPECT_EQ(CanUpgrade(*s), UpgradeError::NONE);
  EXPECT_TRUE(CanUpgradeWithDetail(*s).empty());

  SCVManager::AvaliableCount(0);
  Player::player->Metal(10);
  EXPECT_EQ(CanUpgrade(*s), UpgradeError::SCV);
  EXPECT_EQ(kinds(CanUpgradeWithDetail(*s)), (std::vector<UpgradeError>{UpgradeError::SCV, UpgradeError::METAL}));
  Player::player->Crystal(10);
  const RequirementList all = CanUpgradeWithDetail(*s);
  EXPECT_EQ(kinds(all), (std::vector<UpgradeError>{UpgradeError::SCV, UpgradeError::METAL, UpgradeError::CRYSTAL}));
  EXPECT_EQ(all[1].m_value, 500) << "the next row's price";
  EXPECT_FALSE(all[1].m_isOk);

  auto top = tables->colonizeStation.getInstance(102);
  EXPECT_EQ(CanUpgrade(*top), UpgradeError::ISMAX);
  EXPECT_EQ(kinds(CanUpgradeWithDetail(*top)), (std::vector<UpgradeError>{UpgradeError::ISMAX, UpgradeError::SCV}));
}

}  // namespace

/*
 * Checks what a weapon tech needs for its next level, in which order the needs are tested, and
 * when an upgrade request is really sent. The techs are rows of the sample tables set up by
 * AmmoRig: 201 has a next level, 203 is the top, and 211 names a next row that does not exist.
 * Player resources and the factory level are set on the rig between calls, and the rules read them
 * anew each time.
 */
#include "base/techs/AmmoTechRules.h"

#include <gtest/gtest.h>

#include "tests/battle/ammo/AmmoRig.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using ammo_testing::AmmoRig;

// The constructor points the purchase popup at a lambda that records each offer as crystal, then
// metal. The lambda holds this, and its body uses offers, which is already built when the
// constructor body runs.
class AmmoTechRulesTest : public ::testing::Test {
 protected:
  testing_support::PlayerViewStub playerScreens;
  AmmoTechRulesTest() {
    playerScreens.popCoinBuyRes = [this](std::int32_t crystal, std::int32_t metal) { offers.emplace_back(crystal, metal); };
  }
  // The cast gives null if the row is missing or is not a weapon tech, and the tests dereference
  // the result, so sid must name a weapon tech row.
  std::shared_ptr<AmmoTech> tech(std::int16_t sid) {
    return std::dynamic_pointer_cast<AmmoTech>(SampleFactoryComponent::Tables()->techSample.getInstance(sid));
  }
  // Reduces each requirement to its type and result, so a whole list can be compared in one step,
  // order included.
  std::vector<std::pair<UpgradeError, bool>> detail(const AmmoTech& t) {
    std::vector<std::pair<UpgradeError, bool>> out;
    for (const UpgradeRequirement& r : AmmoTechRules::GetUpgradeDetail(t)) out.emplace_back(r.m_errorType, r.m_isOk);
    return out;
  }

  AmmoRig rig;
  std::vector<std::pair<std::int32_t, std::int32_t>> offers;
};

TEST_F(AmmoTechRulesTest, TheNextLevelGivesCostsLimitsAndLines) {
  const auto first = tech(201);
  EXPECT_EQ(first->GetLevelUpMetal(), 150);
  EXPECT_EQ(first->GetLevelUpCrystal(), 80);
  EXPECT_EQ(first->GetBuildLevelLimit(), 4);
  EXPECT_EQ(first->GetExp(), 30);
  const auto lines = AmmoTechRules::getInfo(*first);
  ASSERT_EQ(lines.size(), 3u) << "four icons, three keys";
  EXPECT_EQ(lines[2].m_icon, "i3");
  EXPECT_EQ(lines[2].m_name, "k3");

  const auto top = tech(203);
  EXPECT_TRUE(top->IsTopLevel());
  EXPECT_EQ(top->GetLevelUpMetal(), 0);
  EXPECT_EQ(top->GetExp(), 0);
  EXPECT_TRUE(AmmoTechRules::getInfo(*top).empty());
  // At the top the list holds a single failed ISMAX entry and no resource or factory entries.
  EXPECT_EQ(detail(*top), (std::vector<std::pair<UpgradeError, bool>>{{UpgradeError::ISMAX, false}}));

  const auto dangling = tech(211);
  EXPECT_TRUE(dangling->IsTopLevel()) << "a missing next row counts as the top level";
  EXPECT_EQ(detail(*dangling), (std::vector<std::pair<UpgradeError, bool>>{{UpgradeError::ISMAX, false}}));
  EXPECT_FALSE(AmmoTechRules::CanUpgrade(*dangling));
}

TEST_F(AmmoTechRulesTest, PreconditionsComeInOrderAndAMissingFactoryIsLevelZero) {
  const auto first = tech(201);
  rig.player().Metal(100);
  rig.player().Crystal(500);
  using E = UpgradeError;
  // Row 201 needs 150 metal, 80 crystal and factory level 4. With 100 metal, 500 crystal and no
  // factory, only the crystal passes.
  EXPECT_EQ(detail(*first), (std::vector<std::pair<E, bool>>{{E::METAL, false}, {E::CRYSTAL, true}, {E::AMMOFACTORY_LEVEL, false}}));
  // Of the two failed needs, the one that comes first in the list is reported.
  EXPECT_EQ(AmmoTechRules::CommonUpgradeDetail(*first, nullptr, false).m_errorType, E::METAL);
  EXPECT_FALSE(AmmoTechRules::CanUpgrade(*first));

  rig.factory(3);
  const UpgradeRequirement limit = AmmoTechRules::AmmoUpgradeLimit(*first, nullptr, false);
  EXPECT_EQ(limit.m_errorType, E::AMMOFACTORY_LEVEL);
  // The value carried is the level required, 4, and not the factory's present level of 3.
  EXPECT_EQ(limit.m_value, 4);
  rig.factory(4);
  // Having exactly the required amount is enough, for the metal as for the factory level.
  rig.player().Metal(150);
  EXPECT_EQ(detail(*first), (std::vector<std::pair<E, bool>>{{E::METAL, true}, {E::CRYSTAL, true}, {E::AMMOFACTORY_LEVEL, true}}));
  EXPECT_TRUE(AmmoTechRules::CanUpgrade(*first));
}

TEST_F(AmmoTechRulesTest, UpgradeOffersMissingResourcesBeforeItSends) {
  const auto first = tech(201);
  rig.player().Metal(100);
  rig.player().Crystal(0);
  AmmoTechRules::Upgrade(first.get());
  rig.player().Metal(200);
  AmmoTechRules::Upgrade(first.get());
  // The first call lacks 50 metal and 80 crystal but offers only the metal, as that is tested
  // first. With 200 metal the second call offers the 80 crystal.
  EXPECT_EQ(offers, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 50}, {80, 0}}));
  EXPECT_TRUE(rig.sent.sent.empty());
  rig.player().Crystal(80);
  // No factory has been set in this test, and the request still goes out once both resources
  // suffice.
  AmmoTechRules::Upgrade(first.get());
  AmmoTechRules::Upgrade(nullptr);
  ASSERT_EQ(rig.sent.sent.size(), 1u);
  EXPECT_EQ(rig.sent.sent[0].mainId, 3008);
  EXPECT_EQ(rig.sent.sent[0].body, std::vector<std::uint8_t>{1});
}

TEST_F(AmmoTechRulesTest, WeaponRowsAskTheirTech) {
  Ammo row;
  row.type = 1;
  EXPECT_FALSE(AmmoManager::isMax(row));
  EXPECT_EQ(AmmoManager::GetEXP(row), 0) << "no tech";
  AmmoManager::Techs.insert(1, tech(201));
  EXPECT_EQ(AmmoManager::GetEXP(row), 30);
  EXPECT_FALSE(AmmoManager::isMax(row));
  // Replaces the tech stored for type 1, so the same weapon row now reports the maximum.
  AmmoManager::Techs.insert_or_assign(1, tech(203));
  EXPECT_TRUE(AmmoManager::isMax(row));
  row.type = 2;
  AmmoManager::Techs.insert(2, tech(211));
  EXPECT_TRUE(AmmoManager::isMax(row)) << "no next row";
}

}  // namespace

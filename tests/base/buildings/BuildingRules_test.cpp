/*
 * Checks the rules that decide whether a building can be upgraded, what the next level costs, and
 * which bar lines and lists its panel shows. Tests that need tables or a player create a
 * BuildingRig, own buildings at chosen levels, then adjust stocks or row fields to reach one
 * branch. The rules read the process-wide player and tables, so the rig has to live as long as the
 * calls. Where a test needs special next-level values, it hangs an edited row on m_nextBuilding.
 */
#include "base/buildings/BuildingRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/base/buildings/BuildingRig.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/UnitTables.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using base_testing::BuildingRig;
using base_testing::sidOf;

// One upgrade question with its expected answer. The setup runs before the asked building is
// added, so it prepares the surroundings such as the centre, the hangar, stocks and workers.
struct RuleCase {
  const char* name;
  std::function<void(BuildingRig&)> setup;
  std::int32_t type, level;  // level 0: not owned, the level-1 row is asked
  UpgradeError expected;
  std::int32_t value;
};

// Pins which requirement is named when several fail. With both stocks empty the answer is metal,
// and crystal is named only once metal is covered.
TEST(BuildingRules, CanUpgradWithOneNamesTheFirstUnmetRequirementInOrder) {
  // Stocks far above the prices, so that a resource shortage cannot be the answer in cases about
  // levels or workers.
  const auto rich = [](BuildingRig& r) {
    r.player().Metal(100000);
    r.player().Crystal(100000);
  };
  // Transport tracks such as type 52 are measured against the hangar, type 57, instead of the
  // centre. A level 2 track under a level 2 hangar gives HANGAR_LEVEL with value 0. The cases that
  // write to the result of own() change the entry in the player's map, which is how the hangar
  // gets levels 0 and 11.
  const std::vector<RuleCase> cases = {
      {"no centre", rich, 2, 1, UpgradeError::NO_COMMANDCENTER, 0},
      {"centre too low", [&](BuildingRig& r) { rich(r); r.own(1, 1); }, 2, 1, UpgradeError::COMMANDCENTER_LEVEL, 2},
      {"top level", [&](BuildingRig& r) { rich(r); r.own(1, 3); }, 6, 2, UpgradeError::ISMAX, 0},
      {"player level", [&](BuildingRig& r) { rich(r); }, 1, 1, UpgradeError::PLAYERLEVEL, 10},
      {"no worker", [&](BuildingRig& r) { rich(r); r.own(1, 3); SCVManager::AvaliableCount(0); }, 2, 1,
       UpgradeError::SCV, 1},
      {"metal before crystal", [](BuildingRig& r) { r.own(1, 3); }, 2, 1, UpgradeError::METAL, 200},
      {"crystal", [](BuildingRig& r) { r.own(1, 3); r.player().Metal(1000); }, 2, 1, UpgradeError::CRYSTAL, 100},
      {"unbuilt type prices its own level-1 row", [](BuildingRig& r) { r.own(1, 3); r.player().Metal(150); }, 2, 0,
       UpgradeError::CRYSTAL, 50},
      {"track without hangar", rich, 52, 1, UpgradeError::NO_COMMANDCENTER, 0},
      {"track as high as the hangar", [&](BuildingRig& r) { rich(r); r.own(57, 2); }, 52, 2,
       UpgradeError::HANGAR_LEVEL, 0},
      {"track needs a higher hangar", [&](BuildingRig& r) { rich(r); r.own(57, 1)->level = 0; }, 52, 1,
       UpgradeError::Formation_LEVEL, 1},
      {"track at the top as high as the hangar", [&](BuildingRig& r) { rich(r); r.own(57, 2)->level = 11; }, 52, 11,
       UpgradeError::HANGAR_LEVEL, 0},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case clears the worker counts and buildings left by the one before.
    BuildingRig rig;
    c.setup(rig);
    // For level 0 the row is taken from the tables without entering the player's map, so the type
    // counts as unbuilt. Its own price then applies: type 2 asks 50 crystal here, against 100 for
    // going from level 1 to 2.
    std::shared_ptr<Building> b = c.level > 0 ? rig.own(c.type, c.level)
                                              : rig.tables->buildingSample.getInstance(sidOf(c.type, 1));
    const UpgradeRequirement r = BuildingRules::CanUpgradWithOne(*b);
    EXPECT_EQ(r.m_errorType, c.expected);
    EXPECT_EQ(r.m_value, c.value);
    // The short form must give the same code as the detailed one for the same building.
    EXPECT_EQ(BuildingRules::CanUpgrade(*b), c.expected);
  }
}

TEST(BuildingRules, DetailListsCommonLinesFirstAndMetLinesOnlyForThePanel) {
  BuildingRig rig;
  rig.own(1, 3);
  auto shipyard = rig.own(2, 1);
  auto unmet = BuildingRules::CanUpgradeWithDetail(*shipyard);
  // Only unmet lines come back here: the free worker and the level 3 centre are fulfilled and
  // therefore left out.
  ASSERT_EQ(unmet.size(), 2u);
  EXPECT_EQ(unmet[0].m_errorType, UpgradeError::METAL);
  EXPECT_EQ(unmet[1].m_errorType, UpgradeError::CRYSTAL);
  // Covers the metal price of 200 while crystal stays at nothing, so the full list shows one
  // resource met and the other unmet.
  rig.player().Metal(1000);
  auto all = BuildingRules::GetUpgradeDetail(*shipyard);
  std::vector<std::pair<UpgradeError, bool>> seen;
  for (const auto& r : all) seen.emplace_back(r.m_errorType, r.m_isOk);
  EXPECT_EQ(seen, (std::vector<std::pair<UpgradeError, bool>>{{UpgradeError::SCV, true},
                                                              {UpgradeError::METAL, true},
                                                              {UpgradeError::CRYSTAL, false},
                                                              {UpgradeError::COMMANDCENTER_LEVEL, true}}));
}

TEST(BuildingRules, NextRowOfAnUnbuiltTypeIsTheRowItself) {
  BuildingRig rig;
  auto row = rig.tables->buildingSample.getInstance(sidOf(7, 1));
  // Whether the type is owned decides the answer. Nothing of type 7 is built yet, so the next
  // thing to build is level 1, and the metal price below is that row's own.
  auto next = BuildingRules::nextBulding(*row);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->sid, sidOf(7, 1));
  EXPECT_EQ(BuildingRules::GetLevelUpMetal(*row), 100);
  rig.own(7, 1);
  // Once the type is owned, the same question looks one level up.
  EXPECT_EQ(BuildingRules::nextBulding(*rig.buildings()[7])->sid, sidOf(7, 2));
  auto top = rig.own(7, 2);
  // Level 2 is the last row of type 7, so there is no next row. Time and experience must then come
  // out as 0 instead of reading through the null pointer.
  EXPECT_EQ(BuildingRules::nextBulding(*top), nullptr);
  EXPECT_EQ(BuildingRules::GetLevelUpTime(*top), 0);
  EXPECT_EQ(BuildingRules::GetLevelUpEXP(*top), 0);
}

TEST(BuildingRules, BuildingBuffsShortenTheNextLevelsTime) {
  BuildingRig rig;
  auto center = rig.own(1, 1);
  // The row is copied before it is edited, because get() hands out the table's own const row.
  auto next = std::make_shared<CenterBuilding>(
      *std::static_pointer_cast<const CenterBuilding>(rig.tables->buildingSample.get(sidOf(1, 2))));
  // The time is taken from the next level's row, not from the building that is being upgraded.
  next->levelUpTime = 100;
  center->m_nextBuilding = next;
  // Two type-18 buffs of 0.2 and 0.3: 100 s over 1.5 is 66.67, truncated.
  BuildingRules::activeBuffPercent = [](std::int32_t type) { return type == 18 ? 0.2f + 0.3f : 0.7f; };
  EXPECT_EQ(BuildingRules::GetLevelUpTime(*center), 66);
  // Only type 18 counts. If the 0.7 of the other types were used, the result would be 100 / 1.7,
  // truncated to 58.
  BuildingRules::activeBuffPercent = [](std::int32_t type) { return type == 18 ? 0.0f : 0.7f; };
  EXPECT_EQ(BuildingRules::GetLevelUpTime(*center), 100);
}

TEST(BuildingRules, TipsFillTheirValueAndStayEmptyOutsideTheCodes) {
  testing_support::ScopedTexts texts(plat::ui::Localization::Table{{"need_commandCenter_level", "centre level {0}"}});
  EXPECT_EQ(UpgradeRequirement(UpgradeError::COMMANDCENTER_LEVEL, 4, false).GetTip(), "centre level 4");
  // This key has no text in the table, so the key itself is shown. The trailing space belongs to
  // the expected result.
  EXPECT_EQ(UpgradeRequirement(UpgradeError::INWORKING, 0, false).GetTip(), "building_in_working ");
  // This code has no tip of its own, which is why a track held back by its hangar leaves an empty
  // tip in CheckUpgrade.
  EXPECT_EQ(UpgradeRequirement(UpgradeError::HANGAR_LEVEL, 0, false).GetTip(), "");
  EXPECT_EQ(UpgradeRequirement(static_cast<UpgradeError>(14), 0, false).GetTip(), "");
}

TEST(BuildingRules, CheckUpgradeSetsTheFlagAndTipByCode) {
  BuildingRig rig;
  rig.player().Metal(100000);
  rig.player().Crystal(100000);
  rig.own(57, 2);
  auto track = rig.own(52, 2);
  bool flag = false;
  // A non-empty start value shows that the call overwrites the tip even when it has nothing to
  // say.
  std::string tip = "keep";
  BuildingRules::CheckUpgrade(*track, flag, tip, true, true);
  EXPECT_FALSE(flag);
  EXPECT_EQ(tip, "");
  testing_support::PlayerViewStub playerScreens;
  std::vector<std::pair<std::int32_t, std::int32_t>> offers;
  playerScreens.popCoinBuyRes = [&](std::int32_t c, std::int32_t m) { offers.emplace_back(c, m); };
  rig.own(1, 3);
  // Setting the stock replaces the 100000 from above. Level 2 of the shipyard costs 200 metal, so
  // 50 is missing.
  rig.player().Metal(150);
  auto shipyard = rig.own(2, 1);
  BuildingRules::CheckUpgrade(*shipyard, flag, tip, true, false);
  // The flag is true although the upgrade is blocked, so it must not be read as permission to
  // upgrade.
  EXPECT_TRUE(flag);
  EXPECT_EQ(tip, "not_enough_metal");
  EXPECT_FALSE(BuildingRules::CheckUpgradeAndPopTip(*shipyard));
  // Each pair holds the missing crystal first, then the missing metal: 0 and 200 - 150 = 50. The
  // two shipyard calls together leave two offers.
  EXPECT_EQ(offers, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 50}, {0, 50}}));
}

TEST(BuildingRules, BarLinesOfTheKinds) {
  BuildingRig rig;
  auto center = rig.own(1, 1);
  auto lines = BuildingRules::getInfo(*center);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0].m_icon, "IC_6_mineral");
  // Both shares are taken of the sum of the current and next caps: 1000 and 2000 give 1/3 and 2/3.
  // The offset is the plain rise, 2000 - 1000.
  EXPECT_FLOAT_EQ((*lines)[0].m_percent, 1000.0f / 3000.0f);
  EXPECT_FLOAT_EQ((*lines)[0].m_nextPercent, 2000.0f / 3000.0f);
  EXPECT_EQ((*lines)[0].m_value, 1000);
  EXPECT_FLOAT_EQ((*lines)[0].m_offset, 1000.0f);
  // A metal storage with no crystal cap shows only its metal line.
  auto metal = rig.own(7, 1);
  lines = BuildingRules::getInfo(*metal);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 1u);
  EXPECT_EQ((*lines)[0].m_name, "RefineBuilding_mCap");
  // Top level: no lines.
  EXPECT_FALSE(BuildingRules::getInfo(*rig.own(7, 2)));
  // A bar whose sum is 0 shows 0, not NaN.
  rig.own(57, 1);
  auto hangar = std::static_pointer_cast<HangarBuilding>(rig.buildings()[57]);
  // With both levels at 0 the sum used as divisor is 0 too, which in floating point would give NaN
  // without a special case.
  hangar->storePop = 0;
  auto nextHangar = std::static_pointer_cast<HangarBuilding>(rig.tables->buildingSample.getInstance(sidOf(57, 2)));
  nextHangar->storePop = 0;
  hangar->m_nextBuilding = nextHangar;
  lines = BuildingRules::getInfo(*hangar);
  ASSERT_TRUE(lines);
  EXPECT_FALSE(std::isnan((*lines)[0].m_percent));
  EXPECT_EQ((*lines)[0].m_percent, 0.0f);
  EXPECT_EQ((*lines)[0].m_nextPercent, 0.0f);
  // Track counts of 128 and 128 sum to 256, not to 0 in eight bits.
  hangar->portalNum = 128;
  nextHangar->portalNum = 128;
  lines = BuildingRules::getInfo(*hangar);
  ASSERT_TRUE(lines);
  EXPECT_FLOAT_EQ((*lines)[1].m_percent, 0.5f);
}

TEST(BuildingRules, ColonizeFactoryLineComparesTheShipsItHolds) {
  struct Case {
    const char* what;
    std::int32_t ownedLevel;  // 0: no factory yet, the level-1 row is asked
    std::int32_t askedLevel;
    bool hasLine;
    float percent, nextPercent;
    std::int32_t value;
    float offset;
  };
  // With 1 ship now and 3 at the next level, the shares are 1/4 and 3/4 and the rise is 2. An
  // unbuilt factory is its own next row, so it compares 1 with 1 and gets two halves and no rise.
  const Case cases[] = {
      {"owned: against the next level", 1, 1, true, 1.0f / 4.0f, 3.0f / 4.0f, 1, 2.0f},
      {"not built: against itself", 0, 1, true, 0.5f, 0.5f, 1, 0.0f},
      {"top level: none", 2, 2, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildingRig rig;
    // Type 80 is not among the rig's rows, so both levels are added before the factory is owned or
    // asked for.
    for (std::int32_t lv : {1, 2}) {
      auto factory = testing_support::level<ColonizeStationBuilding>(80, lv, 2);
      factory->maxCount = lv == 1 ? 1 : 3;
      rig.tables->buildingSample.Add(factory);
    }
    std::shared_ptr<Building> b = c.ownedLevel > 0 ? rig.own(80, c.ownedLevel)
                                                   : rig.tables->buildingSample.getInstance(sidOf(80, c.askedLevel));
    const auto lines = BuildingRules::getInfo(*b);
    ASSERT_EQ(lines.has_value(), c.hasLine);
    // Without a line the optional is empty and must not be dereferenced below.
    if (!c.hasLine) continue;
    ASSERT_EQ(lines->size(), 1u);
    const BuildingInfo& line = lines->front();
    EXPECT_EQ(line.m_icon, "IC_6_population_01");
    EXPECT_EQ(line.m_name, "ColonizeFactory_cap");
    EXPECT_FLOAT_EQ(line.m_percent, c.percent);
    EXPECT_FLOAT_EQ(line.m_nextPercent, c.nextPercent);
    EXPECT_EQ(line.m_value, c.value);
    EXPECT_FLOAT_EQ(line.m_offset, c.offset);
    EXPECT_EQ(line.m_index, AttributeEnum::NONE);
  }
}

TEST(BuildingRules, TrackLinesChangeAtLevelTenAndRoundHalvesToEven) {
  BuildingRig rig;
  rig.own(57, 2);
  // Level 9 still shows the population line although its next level is 10: the owned level picks
  // the kind of lines, not the next one.
  auto low = rig.own(52, 9);
  auto lines = BuildingRules::getInfo(*low);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 1u);
  EXPECT_EQ((*lines)[0].m_icon, "IC_6_population_01");

  auto high = rig.own(52, 10);
  // 0.125 is exact in binary, so 12.5 is a true tie. Rounding halves up would give 13.
  high->atkAddPercentage = 0.125f;      // 12.5 -> 12
  high->lifeAddPercentage = 0.135f;
  auto next = std::make_shared<PortalBuilding>(*std::static_pointer_cast<const PortalBuilding>(
      rig.tables->buildingSample.get(sidOf(52, 11))));
  next->atkAddPercentage = 0.26000001f;  // offset 13.500001 -> 14
  next->lifeAddPercentage = 0.135f;      // no rise: offset 0
  high->m_nextBuilding = next;
  lines = BuildingRules::getInfo(*high);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0].m_icon, "IC_6_atk");
  EXPECT_EQ((*lines)[0].m_value, 12);
  EXPECT_FLOAT_EQ((*lines)[0].m_offset, 14.0f);
  EXPECT_EQ((*lines)[1].m_icon, "IC_6_def");
  EXPECT_FLOAT_EQ((*lines)[1].m_offset, 0.0f);
}

TEST(BuildingRules, BaseLinesAndTurretListsFromCommaTexts) {
  BuildingRig rig;
  auto tech = rig.own(21, 1);
  // Icons and tips are paired by position and the shorter list sets the count, so the third icon
  // is dropped.
  tech->unLockIcons = "a,b,c";
  tech->upTip = "t1,t2";
  auto lines = BuildingRules::getInfo(*tech);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[1].m_icon, "b");
  EXPECT_EQ((*lines)[1].m_name, "t2");
  EXPECT_EQ((*lines)[1].m_offset, BuildingInfo::TextOnly);
  // Without tips there is nothing to pair, so no lines come back even though the icons are still
  // there.
  tech->upTip.clear();
  EXPECT_FALSE(BuildingRules::getInfo(*tech));

  auto factory = std::static_pointer_cast<AmmunitionBuilding>(rig.own(72, 1));
  // Bound as a reference because the address of the list is compared below. A by-value copy would
  // make that check meaningless.
  const auto& turrets = BuildingRules::getAllBuildTurrets(*factory);
  ASSERT_EQ(turrets.size(), 2u);  // "x" and 999 (no row) are left out
  EXPECT_EQ(turrets[0]->sid, 801);
  EXPECT_EQ(turrets[1]->sid, 802);
  // A copy shares the filled list.
  auto copy = std::static_pointer_cast<AmmunitionBuilding>(factory->Clone());
  EXPECT_EQ(&BuildingRules::getAllBuildTurrets(*copy), &turrets);
}

TEST(BuildingRules, TheFlagshipListPutsOwnedShipsFirstAndOneRowPerOtherType) {
  BuildingRig rig;
  using testing_support::unitShip;
  rig.tables->shipSample.Add(unitShip(3101, Ship::KIND_FLAG, 1));
  rig.tables->shipSample.Add(unitShip(3102, Ship::KIND_FLAG, 1));  // a second level of type 1
  rig.tables->shipSample.Add(unitShip(3201, Ship::KIND_FLAG, 2));
  rig.tables->shipSample.Add(unitShip(1001, Ship::KIND_NORMAL, 3));
  auto owned = unitShip(3202, Ship::KIND_FLAG, 2);
  auto ships = std::make_shared<Player::ShipMap>();
  (*ships)[2] = owned;
  (*ships)[3] = unitShip(1001, Ship::KIND_NORMAL, 3);  // not a flagship
  Player::player->FlagShips(ships);

  const auto all = BuildingRules::getAllStarShips();
  // Type 2 is covered by the owned 3202, so row 3201 is skipped. Type 1 gives its first row, 3101,
  // and 3102 is dropped as a repeat. Ship 1001 is not a flagship, so it is left out both as a row
  // and as an entry in the player's map.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], owned);  // the owned record itself
  EXPECT_EQ(all[1]->sid, 3101);
  EXPECT_NE(all[1], rig.tables->shipSample.get(3101));  // a copy of the row
}

TEST(BuildingRules, OriginSidAndTracks) {
  Building b;
  b.sid = 5207;
  // The origin is the level 1 row of the same type: 5207 is type 52 at level 7, so it becomes
  // 5201.
  EXPECT_EQ(b.OriginSid(), 5201);
  // The track types are not one range: 57 lies between them but is the hangar, so a plain check
  // from 52 to 58 would wrongly include it.
  for (int t : {52, 53, 54, 55, 56, 58}) EXPECT_TRUE(Building::IsTransportTrack(t)) << t;
  for (int t : {51, 57, 59, 1}) EXPECT_FALSE(Building::IsTransportTrack(t)) << t;
  // These are the values of freshly constructed objects, before a table row has filled them.
  EXPECT_EQ(HangarBuilding().storePop, 1);
  EXPECT_EQ(StoreBuilding().sortIndex, 9);
  EXPECT_EQ(StoreBuilding().buildLocation, Building::LOCATION_STATION);
  EXPECT_EQ(Building().buildLocation, 0);
}

}  // namespace

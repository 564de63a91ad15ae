/*
 * Checks the refinery list and its cells directly on the model, without opening the screen. The
 * tests build RefineBuilding rows and either place them through the scene hook, where
 * Refines_Model collects and sorts them, or hand one to a RefineBuildingBox and read its display
 * properties. A DredgerStage is created first in each test, because the placed objects are made on
 * its engine. Changes reach the cells through explicit calls such as RefreshRefineShips,
 * RefreshCost and RefreshUpProgress.
 */
#include "base/refinery/Refines_Model.h"

#include <gtest/gtest.h>

#include "base/refinery/RefineBehaviour.h"
#include "base/refinery/RefineryScene.h"
#include "base/refinery/Refines_View.h"
#include "player/Player.h"
#include "tests/base/refinery/DredgerStage.h"

namespace {

using testing_support::DredgerStage;

// The row id is the type times 100 plus the level. Type 1 at level 1 gets 101 with 102 as its next
// level, while a top row such as type 1 at level 3 gets 103 and a next id of 0, meaning there is
// none.
std::shared_ptr<RefineBuilding> refineRow(std::int8_t type, std::int32_t level, bool top) {
  auto row = std::make_shared<RefineBuilding>();
  row->type = type;
  row->level = level;
  row->sid = static_cast<std::int16_t>(type * 100 + level);
  row->nextLevelSid = top ? 0 : static_cast<std::int16_t>(row->sid + 1);
  row->name = "refine_" + std::to_string(type);
  row->resourceCap = 1000;
  row->proResource = 600;
  row->repairValue = 5;
  row->life = 800.0f;
  row->setCurrentLife(800.0f);
  return row;
}

// Refinery objects placed in the layout editor, in the order given.
struct Placed {
  // The hook gives out the address of objects, so later additions and removals show at the next
  // refresh and the model can reorder the list itself. It captures this, so the helper must stay
  // where it was built for as long as a model refreshes.
  explicit Placed(DredgerStage& stage) : stage(stage) {
    RefineryScene::hooks().placedRefineries = [this] { return &objects; };
  }
  RefineBehaviour& add(const std::shared_ptr<RefineBuilding>& row) {
    auto& object = stage.harness().engine().CreateObject("refine" + std::to_string(row->type));
    auto& refinery = object.AddComponent<RefineBehaviour>();
    refinery.InitBuilding(row, false);
    objects.emplace_back(refinery);
    return refinery;
  }
  DredgerStage& stage;
  std::vector<plat::Ref<RefineBehaviour>> objects;
};

// Reads the types in list order, so one comparison covers both which cells exist and how they are
// sorted.
std::vector<std::int8_t> cellTypes(Refines_Model& model) {
  std::vector<std::int8_t> types;
  for (std::size_t i = 0; i < model.RefineList.size(); ++i) types.push_back(model.RefineList.at(i)->m_refine->type);
  return types;
}

TEST(RefinesCells, FollowThePlacedRefineriesByBuildingTypeAndAreRefreshedInPlace) {
  DredgerStage stage;
  Placed placed(stage);
  Refines_Model model(nullptr);
  model.RefreshRefineShips();
  EXPECT_EQ(model.RefineList.size(), 0u) << "nothing placed: an empty list";

  // Added as 3, 1, 2, an order that differs from the expected one at each position.
  placed.add(refineRow(3, 1, false));
  placed.add(refineRow(1, 1, false));
  placed.add(refineRow(2, 1, false));
  model.RefreshRefineShips();
  EXPECT_EQ(cellTypes(model), (std::vector<std::int8_t>{1, 2, 3}));
  EXPECT_EQ(placed.objects[0]->refine()->type, 1) << "the editor's list is sorted in place";
  // Holds the cell itself, so the later comparison is by identity and not by equal contents.
  auto first = model.RefineList.at(0);

  // The refresh has sorted this list, so the last entry is now type 3 and not type 2, which was
  // added last. Types 1 and 2 remain.
  placed.objects.pop_back();
  model.RefreshRefineShips();
  EXPECT_EQ(cellTypes(model), (std::vector<std::int8_t>{1, 2}));
  EXPECT_EQ(model.RefineList.at(0), first) << "cells are refreshed in place";
}

TEST(RefinesCells, TopLevelShowsPlainValuesBelowItTheGainsAndTheMetalCost) {
  DredgerStage stage;
  auto top = refineRow(1, 3, true);
  RefineBuildingBox topCell(top, 9);
  EXPECT_TRUE(topCell.IsMaxProperty.get());
  EXPECT_FALSE(topCell.IsLevelLimitProperty.get());
  EXPECT_EQ(topCell.CapacityProperty.get(), "1000");
  // A value shown with its gain would carry this colour tag; at the top level there is no next row
  // to gain from.
  EXPECT_EQ(topCell.repairSpeedProperty.get().find("[dfab23]"), std::string::npos);
  EXPECT_TRUE(topCell.CostCountProperty.get().empty());
}

TEST(RefinesCells, BothCostsShowTheMetalCostRecolouredAsTheMetalChanges) {
  DredgerStage stage;
  // The cost is coloured by what the player owns, so the player has to exist before the cell is
  // built.
  Player::player = std::make_shared<Player>();
  Player::player->Crystal(1000);
  Player::player->Metal(100);
  auto row = refineRow(1, 1, false);
  row->buildLocation = Building::LOCATION_COLONIZE;
  // The price of an upgrade stands on the row of the next level, not on the current one.
  auto next = refineRow(1, 2, true);
  next->levelUpCrystal = 300;
  next->levelUpMetal = 500;
  next->levelUpTime = 90;
  row->m_nextBuilding = next;
  RefineBuildingBox cell(row, 9);
  // The player's 100 metal does not cover 500, hence the first colour. The 300 crystal is
  // affordable and is not shown, although the row asks for both.
  EXPECT_EQ(cell.CostCountProperty.get(), "[c74242]500[-]");
  EXPECT_EQ(cell.ResIconProperty.get(), "IC_mineral");
  EXPECT_FALSE(cell.TimeCostProperty.get().empty());
  // The new amount comes in as an argument while the player still holds 100, so the other colour
  // shows that the 600 passed here is what gets compared with 500.
  cell.RefreshCost(600, PlayerResType::Metal);
  EXPECT_EQ(cell.CostCountProperty.get(), "[DCDCDC]500[-]");
  EXPECT_EQ(cell.ResIconProperty.get(), "IC_mineral");
  // The player is static and would otherwise stay for the tests that follow.
  Player::player.reset();
}

TEST(RefinesCells, ANextLevelAboveTheStationsLevelIsALevelLimitWithItsTip) {
  DredgerStage stage;
  // With the station's level read as 0, a need of 0 is met and leaves the tip empty, while a need
  // of 2 is above it and sets both the limit and the tip.
  for (std::int32_t need : {0, 2}) {
    auto row = refineRow(1, 1, false);
    row->buildLocation = Building::LOCATION_COLONIZE;
    auto next = refineRow(1, 2, true);
    next->needColoLevel = need;
    row->m_nextBuilding = next;
    RefineBuildingBox cell(row, 9);
    EXPECT_EQ(cell.IsLevelLimitProperty.get(), need > 0) << "no station shown reads as level 0; need " << need;
    EXPECT_EQ(cell.LevelLimitProperty.get().empty(), need == 0) << need;
  }
}

TEST(RefinesCells, AnEndedUpgradeTimerShowsAtTheNextRefreshTick) {
  DredgerStage stage;
  auto row = refineRow(1, 1, false);
  row->upgradeEvent = std::make_shared<TimeEvent>();
  // Two seconds are left of ten, so the 3 s advance below outlasts the timer.
  row->upgradeEvent->InitEvent(2, 10);
  RefineBuildingBox cell(row, 9);
  EXPECT_TRUE(cell.InUpgradeProperty.get());
  // A tick during the run must leave the upgrade showing; only the tick after the end clears it.
  cell.RefreshUpProgress();
  EXPECT_TRUE(cell.InUpgradeProperty.get());
  stage.harness().advance(3.0f);
  cell.RefreshUpProgress();
  EXPECT_FALSE(cell.InUpgradeProperty.get());
}

TEST(RefinesCells, AnUpPanelOpensOnlyForAPlacedBuildingType) {
  DredgerStage stage;
  Placed placed(stage);
  placed.add(refineRow(3, 1, false));
  Refines_Model model(nullptr);
  // The model listens from here to RemoveListener at the end. The two belong together, since the
  // model is a local and must not stay registered after the test.
  model.AddListener();
  model.RefreshRefineShips();
  // The unknown type goes first, while selRefine is still null, so a wrong opening could not hide
  // behind an earlier selection.
  model.ShowRefineUpPanel(5);
  EXPECT_EQ(model.selRefine, nullptr) << "no refinery of that type: nothing opens";
  model.ShowRefineUpPanel(3);
  ASSERT_NE(model.selRefine, nullptr);
  EXPECT_EQ(model.selRefine->type, 3);
  model.RemoveListener();
}

}  // namespace

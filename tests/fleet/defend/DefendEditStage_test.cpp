#include <gtest/gtest.h>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "base/refinery/RefineBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendEditShape.h"
#include "player/fleets/CombatUnit.h"
#include "platform/phys/Collider.h"
#include "tests/support/DefendScreenRig.h"

namespace {

using fleet_testing::DefendScreenRig;

TEST(DefendEditStage, TheStageRebuildsThePlacedUnitsFromTheStationInDefendMode) {
  DefendScreenRig rig;
  rig.own(DefendScreenRig::kShip1, 3);
  rig.own(DefendScreenRig::kShip2, 2);
  rig.station->fleets = {std::make_shared<CombatUnit>(4, 1, plat::Vector3(10, 0, 0)),
                         std::make_shared<CombatUnit>(8, 2, plat::Vector3(20, 0, 0))};
  auto guard = MakeOwnedGuard(DefendScreenRig::kGuard);
  guard->positionX = 30;
  guard->isDamage = true;
  rig.station->guards = {guard};
  auto refine = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(DefendScreenRig::kCrystalRefinery));
  refine->positionZ = 15;
  rig.station->buildings = {{31, refine}};

  ColonizeShipBehaviour* model = ColonizeStageBehaviour::CreateForDefendEdit(rig.station);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(ColonizeShipBehaviour::current.get(), model);
  EXPECT_EQ(ColonizeStageBehaviour::curModel(), model);
  EXPECT_TRUE(model->DefendMode());
  DefendEditBehaviour* editor = DefendEditBehaviour::Current();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->gameObject().activeSelf()) << "the range shows in defend mode";
  ASSERT_EQ(editor->ShipUnits.size(), 2u) << "the second rebuild replaces the first";
  EXPECT_EQ(editor->ShipUnits[1]->transform().localPosition(), plat::Vector3(20, 0, 0));
  ASSERT_EQ(editor->GuardUnits.size(), 1u);
  EXPECT_FALSE(editor->GuardUnits[0]->gameObject().activeSelf()) << "damaged: hidden, still counted";
  ASSERT_EQ(editor->BuildUnits.size(), 1u);
  EXPECT_EQ(editor->BuildUnits[0]->transform().localPosition(), plat::Vector3(0, 0, 15));
  EXPECT_EQ(editor->nowPopnum, 1 + 2 + 2);
  EXPECT_TRUE(editor->stepStack.empty());
}

// Every use that rebuilds the editor's refineries stands them in the station's shape (its
// box takes the attack footprint), on a fresh copy and on one put back to the pool.
TEST(DefendEditStage, RebuiltRefineriesStandInTheStationsShape) {
  DefendScreenRig rig;
  rig.station->colonizeState = 1;
  auto refine = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(DefendScreenRig::kCrystalRefinery));
  refine->positionZ = 15;
  rig.station->buildings = {{31, refine}};

  using Use = ColonizeShipBehaviour* (*)(const std::shared_ptr<ColonizeStation>&);
  const std::pair<const char*, Use> uses[] = {
      {"refinery", &ColonizeStageBehaviour::CreateForRefine},
      {"own-ship view", &ColonizeStageBehaviour::ChangeModelWithSelfCamera2},
      {"defence editor", &ColonizeStageBehaviour::CreateForDefendEdit},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& [use, make] : uses) {
      SCOPED_TRACE(std::string(use) + (round ? ", reused copy" : ", fresh copy"));
      ColonizeStageBehaviour::ShowStage(false);
      ColonizeShipBehaviour* model = make(rig.station);
      ASSERT_NE(model, nullptr);
      auto* shape = dynamic_cast<DefendEditShape*>(model->defendEdit.get());
      ASSERT_NE(shape, nullptr);
      DefendEditBehaviour* editor = shape->Editor();
      ASSERT_NE(editor, nullptr);
      ASSERT_EQ(editor->BuildUnits.size(), 1u);
      EXPECT_FLOAT_EQ(editor->BuildUnits[0]->gameObject().GetComponent<plat::phys::BoxCollider>()->size().x, 0.6f);
      ColonizeStageBehaviour::HideStage(false);
      rig.frame();
    }
  }
}

}  // namespace

/*
 * Checks that the defence stage builder turns a station's stored fleets, guards and buildings into
 * placed units under a new model, and leaves an inactive editor with its totals ready and an empty
 * step stack.
 */
#include "fleet/defend/DefendStage.h"

#include <gtest/gtest.h>

#include "tests/fleet/defend/EditorRig.h"

namespace {

TEST(DefendStageTest, RebuildsThePlacedUnitsFromTheStation) {
  fleet_tests::EditorRig rig;
  rig.ownShips({{101, 3}, {201, 2}});
  rig.station->fleets = {std::make_shared<CombatUnit>(4, 1, plat::Vector3(10, 0, 0)),
                         std::make_shared<CombatUnit>(8, 2, plat::Vector3(20, 0, 0))};
  auto guard = MakeOwnedGuard(701);
  guard->positionX = 30;
  guard->isDamage = true;
  rig.station->guards = {guard};
  auto refine = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1101));
  refine->positionZ = 15;
  rig.station->buildings = {{31, refine}};
  auto& parent = rig.stage.engine().CreateObject("Stage");

  ColonizeShipBehaviour& model = defend_stage::CreateForDefendEdit(rig.station, parent);
  EXPECT_EQ(ColonizeShipBehaviour::current.get(), &model);
  DefendEditBehaviour* editor = DefendEditBehaviour::Current();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->gameObject().activeSelf());
  EXPECT_EQ(editor->ShipUnits.size(), 2u);
  ASSERT_EQ(editor->GuardUnits.size(), 1u);
  EXPECT_FALSE(editor->GuardUnits[0]->gameObject().activeSelf());  // damaged: hidden, still counted
  ASSERT_EQ(editor->BuildUnits.size(), 1u);
  EXPECT_EQ(editor->BuildUnits[0]->transform().localPosition(), plat::Vector3(0, 0, 15));
  EXPECT_EQ(editor->ShipUnits[1]->transform().localPosition(), plat::Vector3(20, 0, 0));
  // Ship 101 needs 2, ship 201 needs 3 and guard 701 needs 4 although it is damaged; the refinery
  // adds nothing, so the total is 9.
  EXPECT_EQ(editor->nowPopnum, 2 + 3 + 4);
  // One above the highest ship uid: 4 and 8 give 9.
  EXPECT_EQ(DefendEditBehaviour::NextUid(), 9);
  EXPECT_TRUE(editor->stepStack.empty());
}

}  // namespace

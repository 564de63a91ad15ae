/*
 * Places refineries and ships in the defence editor and checks what its bulk actions do to them:
 * collecting one resource or all, sending for hulks, hiding refinery bars and switching ship
 * colliders. Refineries are built by hand and appended to the editor's BuildUnits, while ships go
 * in through button selection and taps on the rig. Collects are judged by the requests the rig
 * recorded, the rest by the state left on the units.
 */
#include <gtest/gtest.h>

#include "base/refinery/RefineBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "tests/fleet/defend/EditorRig.h"

namespace {

using fleet_tests::EditorRig;

class PlacedUnitsTest : public ::testing::Test {
 protected:
  // A placed refinery of that building and refine type, its stock bar shown.
  RefineBehaviour& placeRefinery(std::int8_t type, std::int32_t refineType) {
    auto& object = rig.stage.engine().CreateObject("refine" + std::to_string(type), rig.editorParent);
    auto& bar = object.AddComponent<DUIAdapter>();
    auto& refinery = object.AddComponent<RefineBehaviour>();
    refinery.BindRefinebar(bar);
    auto row = std::make_shared<RefineBuilding>();
    row->type = type;
    row->refineType = refineType;
    row->resourceCap = 1000;
    refinery.InitBuilding(row, false);
    bar.IsVisiable(true);
    // The editor's bulk actions work on this list, so the order of placing is the order in which
    // the collect test expects the requests.
    rig.editor->BuildUnits.emplace_back(refinery);
    return refinery;
  }
  // The building types of the collect requests sent (3010/12), in order.
  std::vector<int> collected() {
    std::vector<int> types;
    for (const auto& r : rig.requests.sent) {
      // The last body byte is the building type, which is how a request is matched to its
      // refinery.
      if (r.mainId == 3010 && r.subId == 12) types.push_back(r.body.back());
    }
    // Clearing here makes each call report just the requests sent since the one before.
    rig.requests.sent.clear();
    return types;
  }

  EditorRig rig;
};

TEST_F(PlacedUnitsTest, CollectsSkipHiddenBarsAndGoneRefineriesAndKeepTheEditorsOrder) {
  // No player record, so no resource cap refuses a collect.
  Player::player.reset();
  RefineBehaviour& crystal = placeRefinery(31, RefineBuilding::REFINE_TYPE_CRYSTAL);
  RefineBehaviour& metal = placeRefinery(32, RefineBuilding::REFINE_TYPE_METAL);
  RefineBehaviour& hidden = placeRefinery(33, RefineBuilding::REFINE_TYPE_CRYSTAL);
  hidden.refinebar->IsVisiable(false);
  // Destroyed after it was listed, and not taken out of BuildUnits here, so the bulk actions have
  // to cope with the entry of a gone object.
  plat::DestroyImmediate(placeRefinery(34, RefineBuilding::REFINE_TYPE_CRYSTAL).gameObject());
  RefineBehaviour& secondCrystal = placeRefinery(35, RefineBuilding::REFINE_TYPE_CRYSTAL);

  rig.editor->CollectkindOfRes(RefineBuilding::REFINE_TYPE_CRYSTAL);
  EXPECT_EQ(collected(), (std::vector<int>{31, 35}));
  rig.editor->CollectkindOfRes(RefineBuilding::REFINE_TYPE_METAL);
  EXPECT_EQ(collected(), (std::vector<int>{32}));
  rig.editor->CollectAllRes();
  EXPECT_EQ(collected(), (std::vector<int>{31, 32, 35}));

  // Refineries without dredgers remember to send them for hulks.
  rig.editor->CollectAllHulk();
  for (RefineBehaviour* r : {&crystal, &metal, &hidden, &secondCrystal}) EXPECT_TRUE(r->collectHulk);

  rig.editor->HideRefinesBar();
  for (RefineBehaviour* r : {&crystal, &metal, &secondCrystal}) EXPECT_FALSE(r->refinebar->IsVisiable());
}

TEST_F(PlacedUnitsTest, ShipCollidersFollowTheFlag) {
  rig.select(rig.shipButton(101, 5));
  rig.tap({10, 0, 0});
  rig.tap({20, 0, 0});
  ASSERT_EQ(rig.editor->ShipUnits.size(), 2u);
  placeRefinery(31, RefineBuilding::REFINE_TYPE_CRYSTAL);
  // Off comes first so that both passes have something to prove: on after off cannot pass merely
  // because colliders start enabled.
  for (bool on : {false, true}) {
    rig.editor->SetShipCollider(on);
    for (const auto& ship : rig.editor->ShipUnits) EXPECT_EQ(ship->m_colider->enabled(), on);
  }
}

}  // namespace

/*
 * Checks how the station model drives the defence editor through its defendEdit link when the
 * station changes shape. placeOneOfEach records a ship, a guard and a refinery on the station and
 * has the editor show them; the tests then act on the model and compare the units, and the
 * station's records, with what stood before. The first test runs a whole shape change by stepping
 * frames and calling the keyframe itself, so its order of steps matters; the second covers hiding
 * and resetting.
 */
#include "fleet/defend/DefendEditShape.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "tests/fleet/defend/EditorRig.h"

namespace fleet_tests {
namespace {

// A ship at (1, 0, 20), a guard at (-3, 0, 15) and a refinery at (2, 0, 3) recorded
// on the rig's station and shown by its editor.
struct OneOfEach {
  std::shared_ptr<GuardSatellite> guard;
  std::shared_ptr<RefineBuilding> refine;
};

OneOfEach placeOneOfEach(EditorRig& rig) {
  rig.ownShips({{101, 3}});
  ColonizeStation& defence = *rig.station;
  defence.fleets = {std::make_shared<CombatUnit>(5, std::int8_t{1}, plat::Vector3{1, 0, 20})};
  auto guard = MakeOwnedGuard(701);
  guard->uid = 9;
  guard->positionX = -3.0f;
  guard->positionZ = 15.0f;
  defence.guards = {guard};
  auto refine = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1101));
  refine->positionX = 2.0f;
  refine->positionZ = 3.0f;
  rig.station->buildings[31] = refine;
  ColonizeShipBehaviour& model = *rig.colonizeShip;
  // An EXPECT, since an ASSERT cannot be used in a function that returns a value; the tests repeat
  // the check as an ASSERT before they use the link.
  EXPECT_TRUE(model.defendEdit) << "the editor on the model's range hands itself to the model";
  rig.editor->fleetsChange(defence.fleets, false);
  rig.editor->GuardsChange(defence.guards, false);
  InitEditorBuildings(*rig.editor, model.gameObject(), *rig.station, false);
  return {guard, refine};
}

TEST(ShapeSwitch, TheEditorsRecordsEndTenLowerWhileItsUnitsStandWhereTheyStood) {
  EditorRig rig;
  const auto [guard, refine] = placeOneOfEach(rig);
  ColonizeStation& defence = *rig.station;
  ColonizeShipBehaviour& model = *rig.colonizeShip;
  ASSERT_TRUE(model.defendEdit);
  const std::vector<plat::Ref<plat::GameObject>> before = model.defendEdit->Units();
  ASSERT_EQ(before.size(), 3u);
  // Copied now, because the units themselves are gone midway through the change; the ones shown
  // afterwards are compared with these places by index.
  std::vector<plat::Vector3> places;
  for (const auto& unit : before) places.push_back(unit->transform().localPosition());
  DefendEditShape::editorShown = [] { return true; };
  int overs = 0;
  auto count = EditorRig::counter(EGameEvent::E_Translating_Over, overs);

  model.SetColnizeShipAnimator(true);
  rig.stage.harness().frames(51);
  EXPECT_TRUE(model.defendEdit->Units().empty()) << "the units flew off and are gone";
  model.AnimationFrameEvent();  // this model has no animator: the keyframe by hand
  // Each record drops by ten in z: 20 to 10, 15 to 5 and 3 to -7.
  EXPECT_FLOAT_EQ(defence.fleets[0]->Position.z, 10.0f);
  EXPECT_FLOAT_EQ(guard->positionZ, 5.0f);
  EXPECT_FLOAT_EQ(refine->positionZ, -7.0f);
  rig.stage.harness().frames(21);
  const auto after = model.defendEdit->Units();
  ASSERT_EQ(after.size(), 3u);
  for (std::size_t i = 0; i < after.size(); ++i) {
    // The records are ten lower by now, so the places match only if showing the units makes up for
    // the ten; the tolerance allows for rounding.
    EXPECT_LT((after[i]->transform().localPosition() - places[i]).magnitude(), 1e-4f) << i;
  }
  // The units are back before the change counts as over: the flag falls and the event fires, once,
  // in the 1.6 seconds that follow.
  EXPECT_TRUE(BattleManager::isTranslating);
  rig.stage.harness().advance(1.6f);
  EXPECT_FALSE(BattleManager::isTranslating);
  EXPECT_EQ(overs, 1);
  // The hook is static and would otherwise stay set for tests that run later.
  DefendEditShape::editorShown = {};
}

TEST(DefendEditShape, TheModelHidesAndResetsTheEditorsShipsAndRefineriesButNotItsGuards) {
  EditorRig rig;
  placeOneOfEach(rig);
  ColonizeShipBehaviour& model = *rig.colonizeShip;
  ASSERT_TRUE(model.defendEdit);
  const std::vector<plat::Ref<plat::GameObject>> units = model.defendEdit->Units();  // ship, refinery, guard
  ASSERT_EQ(units.size(), 3u);
  const plat::Vector3 places[] = {{1, 0, 20}, {2, 0, 3}};
  for (std::size_t i = 0; i < 2; ++i) {
    // Moved and turned away from the recorded state, so the reset below has both a position and a
    // rotation to restore.
    units[i]->transform().setLocalPosition({9, 9, 9});
    units[i]->transform().setLocalRotation(plat::Quaternion::Euler(0, 45, 0));
  }

  model.setUnitsVisiable(false);
  EXPECT_FALSE(units[0]->activeSelf());
  EXPECT_FALSE(units[1]->activeSelf());
  // Index 2 is the guard, which setUnitsVisiable leaves showing; the loops in this test stop at 2
  // for the same reason.
  EXPECT_TRUE(units[2]->activeSelf());
  model.setUnitsVisiable(true);
  model.resetALlShipPosition();
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(units[i]->activeSelf());
    EXPECT_EQ(units[i]->transform().localPosition(), places[i]);
    EXPECT_EQ(units[i]->transform().localRotation(), plat::Quaternion::identity);
  }
}

}  // namespace
}  // namespace fleet_tests

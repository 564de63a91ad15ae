/*
 * Checks that a station model, created through the stage or the factory, shows the units its use
 * calls for. The station is filled first with fleets, guards, buildings and forts, then a model is
 * made from it, and the editor and turret base reached from that model are compared with the
 * station's data. One test looks closely at the defence editor's rebuild; the other runs a table
 * of uses twice, so that the second round works on models put back by the first.
 */
#include <gtest/gtest.h>

#include "base/colonize/ColonizeBehaviorFactory.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "base/refinery/RefineBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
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
  // Damage hides the guard's object later, but must not drop it from GuardUnits.
  guard->isDamage = true;
  rig.station->guards = {guard};
  auto refine = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(DefendScreenRig::kCrystalRefinery));
  refine->positionZ = 15;
  rig.station->buildings = {{31, refine}};

  // The single call under test: its effects are looked for below in both current-model accessors
  // and in the editor.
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
  // Five in all. If units of the first rebuild were still counted, the total would be higher.
  EXPECT_EQ(editor->nowPopnum, 1 + 2 + 2);
  // Units rebuilt from the station leave nothing on the step stack.
  EXPECT_TRUE(editor->stepStack.empty());
}

// A model rented for one use shows what that use prepares, and nothing a use before it
// left: a station in attack shape with a placed refinery, guard, ship cell and turret.
TEST(DefendEditStage, EachUseShowsOnlyWhatItPrepares) {
  DefendScreenRig rig;
  rig.own(DefendScreenRig::kShip1, 3);
  // Puts the station in attack shape, which the collider width checked in the loop depends on.
  rig.station->colonizeState = 1;
  rig.station->fleets = {std::make_shared<CombatUnit>(4, 1, plat::Vector3(10, 0, 0))};
  auto guard = MakeOwnedGuard(DefendScreenRig::kGuard);
  guard->positionX = 30;
  rig.station->guards = {guard};
  auto refine = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(DefendScreenRig::kCrystalRefinery));
  refine->positionZ = 15;
  rig.station->buildings = {{31, refine}};
  auto fort = std::static_pointer_cast<Fort>(rig.tables->fortSample.getInstance(DefendScreenRig::kFort));
  fort->path = "scenario_turret";
  // The fort goes in at 2, the same number findBase is asked for below.
  rig.station->forts->insert(2, fort);

  using Use = ColonizeShipBehaviour* (*)(const std::shared_ptr<ColonizeStation>&);
  struct Case {
    const char* use;
    // A plain function pointer: the static members fit it directly, and the lambdas convert to it
    // because they capture nothing.
    Use make;
    // Expected sizes of the editor's unit lists. The station holds one of each kind, so 1 means
    // shown and 0 means left out.
    std::size_t refineries, ships, guards;
    bool turret;
  };
  // The order of rows matters in the second round: the plain display, which shows nothing, then
  // comes straight after the planet orbit, which shows everything, so a unit or turret left on a
  // reused model would be noticed.
  const Case cases[] = {
      {"plain display", [](const auto& s) { return ColonizeBehaviorFactory::Create(s, {}); }, 0, 0, 0, false},
      {"production view", &ColonizeStageBehaviour::ChangeModelWithSelfCamera, 0, 0, 0, false},
      {"equipment", &ColonizeStageBehaviour::CreateForEquip, 0, 0, 0, false},
      {"turret deployment", &ColonizeStageBehaviour::CreateForTurretDeploy, 0, 0, 0, true},
      {"refinery", &ColonizeStageBehaviour::CreateForRefine, 1, 0, 0, false},
      {"own-ship view", &ColonizeStageBehaviour::ChangeModelWithSelfCamera2, 1, 1, 1, true},
      {"defence editor", &ColonizeStageBehaviour::CreateForDefendEdit, 1, 1, 1, true},
      {"planet orbit", [](const auto& s) { return ColonizeBehaviorFactory::CreatePlanetChangeColonize(s, {}); }, 1, 1, 1, true},
  };
  // Each use twice: on a fresh copy, then on the copy the other uses put back.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.use) + (round ? ", reused copy" : ", fresh copy"));
      ColonizeStageBehaviour::ShowStage(false);
      ColonizeShipBehaviour* model = c.make(rig.station);
      ASSERT_NE(model, nullptr);
      // Goes through this model's own link rather than DefendEditBehaviour::Current(), so that the
      // lists read belong to the model just made.
      auto* shape = dynamic_cast<DefendEditShape*>(model->defendEdit.get());
      ASSERT_NE(shape, nullptr);
      DefendEditBehaviour* editor = shape->Editor();
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(editor->BuildUnits.size(), c.refineries);
      EXPECT_EQ(editor->ShipUnits.size(), c.ships);
      EXPECT_EQ(editor->GuardUnits.size(), c.guards);
      TurretBaseBehaviour* mount = model->findBase(2);
      ASSERT_NE(mount, nullptr);
      EXPECT_EQ(static_cast<bool>(mount->turretObj), c.turret);
      // For uses that show no refinery the list is empty and the width goes unchecked.
      for (const auto& refinery : editor->BuildUnits) {
        EXPECT_FLOAT_EQ(refinery->gameObject().GetComponent<plat::phys::BoxCollider>()->size().x, 0.6f)
            << "the refinery stands in the station's attack shape";
      }
      // A use that made its model the stage's current one is ended through the stage; the other
      // models are disabled directly. Without this step the second round would not meet a reused
      // copy.
      if (ColonizeStageBehaviour::curModel() == model) {
        ColonizeStageBehaviour::HideStage(false);
      } else {
        ColonizeStageBehaviour::DisableModel(model);
      }
      rig.frame();
    }
  }
}

}  // namespace

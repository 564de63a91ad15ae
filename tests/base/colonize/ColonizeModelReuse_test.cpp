// A colonize ship model the stage's screens put back in its pool is rented again as a new
// one would be: its battery anchors are found and its mounts take the new use's shape,
// whatever the screen did with it (a shape switch begun or ended among them).
#include <gtest/gtest.h>

#include <memory>

#include "base/colonize/ColonizeBehaviorFactory.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "platform/core/Engine.h"
#include "tests/battle/units/ColonizeShipRig.h"
#include "tests/support/LogCapture.h"

namespace {

using colonize_ship_testing::ColonizeShipStage;
using Show = ColonizeShipBehaviour* (*)(const std::shared_ptr<ColonizeStation>&);

TEST(ColonizeModelReuse, AModelTheStagePutsBackIsRentedAgainWithItsBatteryAnchors) {
  struct Case {
    const char* use;
    Show show;
  };
  const Case cases[] = {
      {"defence editor", &ColonizeStageBehaviour::CreateForDefendEdit},
      {"production view", &ColonizeStageBehaviour::ChangeModelWithSelfCamera},
      {"factory turret view", &ColonizeStageBehaviour::ChangeModelWithSelfCamera2},
      {"equipment", &ColonizeStageBehaviour::CreateForEquip},
      {"refinery", &ColonizeStageBehaviour::CreateForRefine},
  };
  // The screen's use ends untouched, in the middle of a shape switch, or after one.
  const int switchFrames[] = {-1, 3, 200};
  for (const Case& c : cases) {
    for (const int frames : switchFrames) {
      SCOPED_TRACE(std::string(c.use) + ", switch frames " + std::to_string(frames));
      ColonizeShipStage stage;
      stage.station->path = "colonizeShip_1";
      ColonizeStageBehaviour::ResetForTests();
      ColonizeStageBehaviour::stageRoot = &plat::Engine::current().CreateObject("stageRoot");
      testing_support::LogCapture log;

      ColonizeStageBehaviour::ShowStage(false);
      ColonizeShipBehaviour* shown = c.show(stage.station);
      ASSERT_NE(shown, nullptr);
      stage.frames(2);
      if (frames >= 0) {
        shown->SetColnizeShipAnimator(true);
        stage.frames(frames);
      }
      ColonizeStageBehaviour::HideStage(false);
      stage.frames(2);

      stage.station->colonizeState = 1;
      ColonizeShipBehaviour* again = ColonizeBehaviorFactory::Create(stage.station, {});
      ASSERT_EQ(again, shown) << "the pooled copy is rented again";
      EXPECT_TRUE(again->attackBatteryTran);
      EXPECT_TRUE(again->defendBatteryTran);
      EXPECT_FALSE(log.contains("attackBatteryTran or defendBatteryTran is null"));
      ASSERT_EQ(again->bases.size(), 6u);
      for (const auto& mount : again->bases) {
        EXPECT_EQ(ColonizeShipStage::BatteryOf(*mount), "BatteryNew") << mount->index;
      }
      ColonizeBehaviorFactory::DisableModel(again);
      ColonizeStageBehaviour::ResetForTests();
    }
  }
}

// The package model wakes with its range marker on; only the defence editor shows it.
TEST(ColonizeModelReuse, AModelShowsItsRangeMarkerInTheDefenceEditorOnly) {
  struct Case {
    const char* use;
    ColonizeShipBehaviour* (*create)(const std::shared_ptr<ColonizeStation>&, const plat::Ref<plat::GameObject>&);
    bool marker;
  };
  const Case cases[] = {
      {"any use", &ColonizeBehaviorFactory::Create, false},
      {"defence editor", &ColonizeBehaviorFactory::CreateForDefendEdit, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    ColonizeShipStage stage;
    plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour", ColonizeShipBehaviour::ReadTemplate);
    stage.station->path = "colonizeShip_1";
    ColonizeShipBehaviour* model = c.create(stage.station, {});
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->defendRange);
    EXPECT_EQ(model->defendRange->activeSelf(), c.marker);
    EXPECT_EQ(model->DefendMode(), c.marker);
  }
}

}  // namespace

// The yard's stage: the glide factor, names dropped from the queue, parking, the
// stands' mounting points and the template that cannot be rented.
#include <gtest/gtest.h>

#include <limits>

#include "base/shipyard/screen/ShipYardStage.h"

namespace {

// The factors are powers of three: 3^1 for a single name, 3^4 with one more waiting, 3^7 with two
// more, and 3^12 = 531441 where the exponent is held.
TEST(ShipYardStageTest, TheGlideQuickensWithTheNamesWaiting) {
  ShipYardStage stage;
  stage.changeModel("m_ship_03_01");
  EXPECT_EQ(stage.dynamicSpeed, 3.0f);
  EXPECT_EQ(stage.incomingName(), "m_ship_03_01");
  stage.changeModel("m_ship_04_01");
  EXPECT_EQ(stage.dynamicSpeed, 81.0f);
  stage.changeModel("m_ship_05_01");
  EXPECT_EQ(stage.dynamicSpeed, 2187.0f);
  // Many names: the exponent is held, the factor stays finite.
  for (int i = 0; i < 50; ++i) stage.changeModel("x" + std::to_string(i));
  EXPECT_EQ(stage.dynamicSpeed, 531441.0f);
  EXPECT_TRUE(stage.IsMax());
  // A factor that does not come out finite counts as 1.
  stage.speed = std::numeric_limits<float>::infinity();
  stage.changeModel("y");
  EXPECT_EQ(stage.dynamicSpeed, 1.0f);
}

TEST(ShipYardStageTest, AGlideEndsAtTheShowPointAndTheSameNameShowsOnce) {
  ShipYardStage stage;
  stage.changeModel("a");
  // The count bounds the loop to three seconds of stage time, so a glide that never ends fails the
  // next check instead of hanging the run.
  for (int i = 0; i < 30 && !stage.changeFinshed; ++i) stage.Update(0.1f);
  EXPECT_TRUE(stage.changeFinshed);
  EXPECT_EQ(stage.shownName(), "a");
  EXPECT_EQ(stage._cacheModel_1->position.x, stage.anchors[1].x);
  stage.changeModel("a");
  EXPECT_TRUE(stage.changeFinshed) << "the shown name is dropped";
  stage.changeModel("b");
  // Ends the glide at once, without any Update; the model shown before goes to the park under its
  // name.
  stage.OnShipFinish();
  EXPECT_EQ(stage.shownName(), "b");
  EXPECT_TRUE(stage.cacheModels.contains("a")) << "parked";
  stage.changeModel("a");
  stage.OnShipFinish();
  EXPECT_FALSE(stage.cacheModels.contains("a")) << "taken out of the park";
  // Hiding drops the parked models as well as the shown one, so no name counts as shown
  // afterwards.
  stage.HideStage();
  EXPECT_TRUE(stage.cacheModels.empty());
  EXPECT_EQ(stage.shownName(), "");
}

TEST(ShipYardStageTest, StandsMountByGroupAndAnUnrentableTemplateChangesNothing) {
  // The group number in the name picks the point: 03 gives 0, 05 gives 1 and 10 gives 2.
  EXPECT_EQ(ShipYardStage::GetAnchor("m_ship_03_02"), 0);
  EXPECT_EQ(ShipYardStage::GetAnchor("xl_ship_10_01"), 2);
  EXPECT_EQ(ShipYardStage::GetAnchor("m_ship_05_01"), 1);
  EXPECT_EQ(ShipYardStage::GetAnchor("unknown"), 1) << "no group: group 1";
  ShipYardStage stage;
  stage.ShowEquipShip();
  stage.SetLeftShipModel("xl_ship_10_01");
  EXPECT_EQ(stage.shipLeft.anchor, 2);
  stage.Update(1.0f);
  // One second turns the stand by ten degrees.
  EXPECT_EQ(stage.shipLeft.angle, 10.0f);
  stage.HideEquipShip();
  EXPECT_FALSE(stage.shipLeft.active);
  EXPECT_TRUE(stage.cacheModels.contains("xl_ship_10_01"));
  stage.rentable = [](const std::string& name) { return name != "missing"; };
  stage.changeModel("missing");
  EXPECT_TRUE(stage.changeFinshed);
  // The refused name does not linger as incoming, so the stage is free for another.
  EXPECT_EQ(stage.incomingName(), "");
}

}  // namespace

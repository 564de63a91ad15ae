// The yard's stage: the glide factor, names dropped from the queue, parking, the
// stands' models on their mounting points, and the template that cannot be rented.
#include <gtest/gtest.h>

#include <limits>

#include "base/shipyard/screen/ShipYardStageBehaviour.h"

namespace {

TEST(ShipYardStageBehaviourTest, TheGlideQuickensWithTheNamesWaiting) {
  ShipYardStageBehaviour stage;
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

TEST(ShipYardStageBehaviourTest, AGlideEndsAtTheShowPointAndTheSameNameShowsOnce) {
  ShipYardStageBehaviour stage;
  stage.changeModel("a");
  for (int i = 0; i < 30 && !stage.changeFinshed; ++i) stage.Update(0.1f);
  EXPECT_TRUE(stage.changeFinshed);
  EXPECT_EQ(stage.shownName(), "a");
  EXPECT_EQ(stage._cacheModel_1->position.x, stage.anchors[1].position.x);
  stage.changeModel("a");
  EXPECT_TRUE(stage.changeFinshed) << "the shown name is dropped";
  stage.changeModel("b");
  stage.OnShipFinish();
  EXPECT_EQ(stage.shownName(), "b");
  EXPECT_TRUE(stage.cacheModels.contains("a")) << "parked";
  stage.changeModel("a");
  stage.OnShipFinish();
  EXPECT_FALSE(stage.cacheModels.contains("a")) << "taken out of the park";
  stage.HideStage();
  EXPECT_TRUE(stage.cacheModels.empty());
  EXPECT_EQ(stage.shownName(), "");
}

TEST(ShipYardStageBehaviourTest, StandModelsMountByGroupTurnAndComeBackToTheKeptRotations) {
  EXPECT_EQ(ShipYardStageBehaviour::GetAnchor("m_ship_03_02"), 0);
  EXPECT_EQ(ShipYardStageBehaviour::GetAnchor("xl_ship_10_01"), 2);
  EXPECT_EQ(ShipYardStageBehaviour::GetAnchor("m_ship_05_01"), 1);
  EXPECT_EQ(ShipYardStageBehaviour::GetAnchor("unknown"), 1) << "no group: point 1";
  ShipYardStageBehaviour stage;
  for (std::size_t i = 0; i < 3; ++i) {
    const float f = static_cast<float>(i);
    stage.LShipAnchor[i] = {{-10.0f, f, 0.0f}, {0.0f, 5.0f * f, 0.0f}};
    stage.RShipAnchor[i] = {{10.0f, f, 0.0f}, {0.0f, 0.0f, 0.0f}};
  }
  stage.ShowEquipShip();
  ASSERT_TRUE(stage.LShipOrigins && stage.RShipOrigin);
  EXPECT_TRUE(stage.shipLeft.active && stage.shipRight.active);
  stage.SetLeftShipModel("xl_ship_10_01");
  stage.SetRightShipModel("m_ship_03_02");
  EXPECT_EQ(stage.curLAchor, 2);
  EXPECT_EQ(stage.curRAchor, 0);
  ASSERT_TRUE(stage.LSModel && stage.RSModel);
  EXPECT_EQ(stage.LSModel->position.y, 2.0f) << "placed on its group's point";
  EXPECT_EQ(stage.RSModel->position.x, 10.0f);
  // Each frame the mounting point in use turns about y, and its model with it.
  stage.Update(1.0f);
  EXPECT_EQ(stage.LShipAnchor[2].eulerAngles.y, 20.0f);
  EXPECT_EQ(stage.LSModel->rotation.y, 20.0f);
  EXPECT_EQ(stage.LShipAnchor[1].eulerAngles.y, 5.0f) << "a point not in use stays";
  EXPECT_EQ(stage.RShipAnchor[0].eulerAngles.y, 10.0f);
  // Hidden: both models parked; shown again: the points turn back to the first rotations.
  stage.HideEquipShip();
  EXPECT_FALSE(stage.shipLeft.active || stage.LSModel || stage.RSModel);
  EXPECT_TRUE(stage.cacheModels.contains("xl_ship_10_01") && stage.cacheModels.contains("m_ship_03_02"));
  stage.ShowEquipShip();
  EXPECT_EQ(stage.LShipAnchor[2].eulerAngles.y, 10.0f);
  EXPECT_EQ(stage.RShipAnchor[0].eulerAngles.y, 0.0f);
  // The modification page: the right stand goes, the left takes the named model.
  stage.SetLeftShipModel("m_ship_05_01");
  stage.SetRightShipModel("xl_ship_10_01");
  EXPECT_FALSE(stage.cacheModels.contains("xl_ship_10_01")) << "taken out of the park";
  stage.HideRightShip("m_ship_05_06");
  EXPECT_FALSE(stage.shipRight.active || stage.RSModel);
  ASSERT_TRUE(stage.LSModel);
  EXPECT_EQ(stage.LSModel->name, "m_ship_05_06");
  EXPECT_TRUE(stage.cacheModels.contains("m_ship_05_01"));
  // The kept rotations outlive the stage's models.
  stage.HideStage();
  EXPECT_TRUE(stage.cacheModels.empty());
  EXPECT_FALSE(stage.LSModel);
  EXPECT_TRUE(stage.LShipOrigins);
}

TEST(ShipYardStageBehaviourTest, TheHeldModelKeepsItsRotationAndAnUnrentableTemplateChangesNothing) {
  ShipYardStageBehaviour stage;
  stage.anchors[2].eulerAngles = {0.0f, 90.0f, 0.0f};
  stage.changeModel("m_ship_04_01");
  ASSERT_TRUE(stage._cacheModel_2);
  EXPECT_EQ(stage._cacheModel_2->rotation.y, 90.0f) << "the entry point's rotation";
  stage.OnShipFinish();
  stage.changeModel(ShipYardStageBehaviour::kHeldModel);
  stage.Update(0.01f);
  ASSERT_TRUE(stage._cacheModel_2);
  EXPECT_EQ(stage._cacheModel_2->rotation.x, ShipYardStageBehaviour::kHeldRotation.x);
  EXPECT_EQ(stage._cacheModel_2->rotation.z, ShipYardStageBehaviour::kHeldRotation.z);
  stage.OnShipFinish();
  stage.rentable = [](const std::string& name) { return name != "missing"; };
  stage.changeModel("missing");
  EXPECT_TRUE(stage.changeFinshed);
  EXPECT_EQ(stage.incomingName(), "");
  EXPECT_EQ(stage.shownName(), ShipYardStageBehaviour::kHeldModel);
}

}  // namespace

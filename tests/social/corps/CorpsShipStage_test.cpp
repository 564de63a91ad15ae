// The corps ship stage: made and parked by the scene loader, one model at a time
// rented under its path, placed, scaled by the digits of its path, switched to the
// stage layer with its flame off, turning at ten degrees a second, and given back
// on hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Viewport.h"
#include "social/corps/CorpsShipStageBehavior.h"
#include "tests/social/corps/CorpsMainRig.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using corps_screen_tests::ShipStageScene;
namespace paths = corps_screen_tests;

// Runs the ship stage through the real scene loader and model pool, with no corps data involved.
// The fixture builds a rig and then a ShipStageScene on it, and tests that show a model call
// ShowStage before changeModel. Results are read from the model itself, the anchor it hangs on and
// the shared SpinTarget. Frames are stepped by hand, so the turn can be checked against an exact
// angle.
class StageRig : public testing_support::UiRig {
 public:
  StageRig() { start(); }
};

class CorpsShipStage : public ::testing::Test {
 protected:
  CorpsShipStageBehavior& stage() { return *scene.stage(); }
  // Dereferences the shown model unchecked, so call it only after a changeModel that found its
  // template; after HideStage there is no model.
  plat::GameObject& shown() { return *stage().shownModel(); }

  // Declared before scene because ShipStageScene's constructor adds templates and objects through
  // it; on teardown the scene clears its hooks while the rig still exists.
  StageRig rig;
  ShipStageScene scene{rig};
};

TEST_F(CorpsShipStage, TheLoaderMakesTheStageItsInstanceAndParksIt) {
  ASSERT_NE(scene.stage(), nullptr);
  EXPECT_FALSE(stage().gameObject().activeSelf());
  EXPECT_EQ(stage().transform().position(), SceneLoader::kParkedPosition);
  ASSERT_TRUE(stage().m_port);
  EXPECT_EQ(stage().m_port->gameObject().name(), "StageCamera");
  EXPECT_EQ(stage().objectAchor->name(), "objectAchor");
  EXPECT_EQ(stage().layerIndex, 11);
  EXPECT_FLOAT_EQ(stage().speed, 10.0f);
}

TEST_F(CorpsShipStage, AModelIsScaledByTheFirstDigitOfItsPathInTheOrderOneTwoThree) {
  struct Case {
    const char* path;
    float scale;
  };
  const std::vector<Case> cases = {{paths::kModelOne, 1.0f},
                                   {paths::kModelTwo, 0.65f},
                                   {paths::kModelThree, 0.7f},
                                   {paths::kModelTwoOne, 1.0f}};
  stage().ShowStage();
  // The last path, "Ship/corps_d2x1", has "2" before "1" yet expects 1.0 and not 0.65: the digits
  // are tried in the order 1, 2, 3, wherever they stand in the path.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    stage().changeModel(c.path);
    plat::GameObject& model = shown();
    // The template's own name lacks the "Ship/" part, while the rented model carries the full
    // path.
    EXPECT_EQ(model.name(), c.path);
    EXPECT_FLOAT_EQ(model.transform().localScale().x, c.scale);
    EXPECT_EQ(model.transform().parent(), &stage().objectAchor->transform());
    EXPECT_EQ(model.transform().localPosition(), plat::Vector3{});
    EXPECT_NEAR(plat::Quaternion::Angle(model.transform().rotation(), stage().objectAchor->transform().rotation()), 0.0f,
                0.01f);
    EXPECT_EQ(model.layer(), 11);
    EXPECT_EQ(model.FindChild("hull")->layer(), 11);
    ASSERT_NE(model.GetComponent<Kestrion_Thruster>(), nullptr) << "added when the model has none";
    EXPECT_EQ(scene.spin->target(), &model);
  }
  // Only the last model of the loop was built with an "effect" child.
  EXPECT_FALSE(shown().FindChild("effect")->activeSelf()) << "the flame is off";
}

TEST_F(CorpsShipStage, TheSamePathTwiceRentsOnceAndTheTurnGoesOn) {
  stage().ShowStage();
  stage().changeModel(paths::kModelTwo);
  plat::GameObject* first = &shown();
  rig.h.frames(180);
  EXPECT_NEAR(shown().transform().localEulerAngles().y, 36.0f, 0.05f) << "10 degrees a second for 3.6 s";
  stage().changeModel(paths::kModelTwo);
  EXPECT_EQ(&shown(), first);
  EXPECT_NEAR(shown().transform().localEulerAngles().y, 36.0f, 0.05f) << "a new rent would start at 0";
}

TEST_F(CorpsShipStage, HidingGivesTheModelBackAndSwitchesTheSpinOff) {
  stage().ShowStage();
  stage().changeModel(paths::kModelOne);
  // Taken before hiding, since the stage forgets its model in HideStage.
  const plat::Ref<plat::GameObject> model(shown());
  stage().HideStage();
  EXPECT_FALSE(stage().gameObject().activeSelf());
  EXPECT_EQ(stage().shownModel(), nullptr);
  EXPECT_EQ(scene.spin->target(), nullptr);
  ASSERT_TRUE(model) << "pooled, not destroyed";
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(model->transform().parent(), nullptr);
  EXPECT_EQ(ResourcesLoader::rentObject(paths::kModelOne).get(), model.get()) << "its pool rents it out again";
}

TEST_F(CorpsShipStage, AMissingTemplateLogsAndLeavesTheStageEmpty) {
  stage().ShowStage();
  stage().changeModel(paths::kModelOne);
  const plat::Ref<plat::GameObject> previous(shown());
  // The failed load comes after a model was shown, so this also covers handing back the old one
  // when no new one arrives.
  stage().changeModel("Ship/none");
  EXPECT_TRUE(rig.log.contains("loadInstance is null=Ship/none"));
  EXPECT_EQ(stage().shownModel(), nullptr);
  EXPECT_FALSE(previous->activeSelf()) << "the model shown before went back";
  rig.h.frames(2);  // nothing to turn
}

}  // namespace

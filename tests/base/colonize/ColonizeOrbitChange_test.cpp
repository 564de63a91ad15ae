/*
 * Checks the swap of one colonize ship for another in orbit: changePlanetModel puts the new ship
 * at waitPos, locks the orbit camera and lets frames move both ships. At the end the camera is
 * freed and E_Translating_Over is sent, which the stage counts in overs. A change can also end
 * early, when the arriving ship is destroyed or the scene is left, and it must still finish and
 * free the camera.
 */
#include "base/colonize/ColonizeOrbitChange.h"

#include <gtest/gtest.h>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "scene/camera/CameraComponents.h"
#include "scene/camera/TBOrbit.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"

namespace {

struct OrbitStage {
  testing_support::Harness h;
  int overs = 0;
  // The listener writes to overs through this, so the subscription is held as a member beside it
  // and the stage is not to be copied or moved.
  Messenger::Subscription over{Messenger::AddListener(EGameEvent::E_Translating_Over,
                                                      Listener<>(&overs, "over", [this] { ++overs; }))};
  std::shared_ptr<ColonizeStation> station = std::make_shared<ColonizeStation>();
  plat::Ref<plat::GameObject> old;

  OrbitStage() {
    plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
    RegisterCameraComponents();
    ResourcesLoader::ResetForTests();
    ResourcesLoader::Hooks hooks;
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (path != "colo_1") return nullptr;
      return plat::ui::TemplateBuilder("colo_1").component("ColonizeShipBehaviour").component("TBOrbitAdapter").build("colo_1");
    };
    ResourcesLoader::SetHooks(hooks);
    station->path = "colo_1";
    old = &h.engine().CreateObject("old");
    old->AddComponent<ColonizeShipBehaviour>();
    // The old ship starts exactly in orbit, so a z above that of targetPos later shows that it has
    // moved.
    old->transform().setPosition(ColonizeOrbitChange::targetPos);
  }
  // Both are static and would carry this stage's ship and templates into the next one.
  ~OrbitStage() {
    ColonizeShipBehaviour::current = {};
    ResourcesLoader::ResetForTests();
  }
};

TEST(ColonizeStage, TheNewShipArrivesInOrbitOnThe40thFrameAndTheOldOneIsReleased) {
  OrbitStage stage;
  // Made before the change, which locks and disables the camera as it begins.
  TBOrbit& orbit = stage.h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>();
  ColonizeShipBehaviour* arriving = ColonizeStageBehaviour::changePlanetModel(stage.old, stage.station);
  ASSERT_NE(arriving, nullptr);
  EXPECT_EQ(arriving->transform().position(), ColonizeOrbitChange::waitPos);
  EXPECT_FALSE(ColonizeOrbitChange::changeFinshed());
  EXPECT_TRUE(orbit.IsLockCamera());
  EXPECT_FALSE(orbit.enabled());
  // 39 frames and then one more pin the end to the 40th: a change ending a frame early or late
  // fails.
  stage.h.frames(39);
  EXPECT_FALSE(ColonizeOrbitChange::changeFinshed());
  EXPECT_GT(stage.old->transform().position().z, ColonizeOrbitChange::targetPos.z) << "the old ship flies off";
  stage.h.frames(1);
  EXPECT_TRUE(ColonizeOrbitChange::changeFinshed());
  EXPECT_EQ(stage.overs, 1);
  EXPECT_TRUE(orbit.enabled());
  EXPECT_FALSE(orbit.IsLockCamera());
  EXPECT_EQ(orbit.Target(), &arriving->gameObject()) << "the camera is on the new ship in orbit";
  // The ship comes to rest near targetPos, so a distance is compared and not the exact place.
  EXPECT_LT(plat::Vector3::Distance(arriving->transform().position(), ColonizeOrbitChange::targetPos), 0.1f);
  // The old ship goes a frame after the end; its Ref then reads as empty.
  stage.h.frames(1);
  EXPECT_FALSE(stage.old);
}

TEST(ColonizeStage, AChangeWhoseShipIsGoneOrWhoseSceneIsLeftEndsAtOnce) {
  {
    // This stage has no orbit camera, so the change also has to run and end without one. The block
    // closes before the second stage is built, so the static resets of the two don't mix.
    OrbitStage stage;
    ColonizeShipBehaviour* arriving = ColonizeStageBehaviour::changePlanetModel(stage.old, stage.station);
    stage.h.frames(5);
    // Five frames in, well before the 40th, so the end seen below comes from the loss of the ship;
    // the message is still sent once.
    plat::Destroy(arriving->gameObject());
    stage.h.frames(2);
    EXPECT_TRUE(ColonizeOrbitChange::changeFinshed());
    EXPECT_EQ(stage.overs, 1);
  }
  {
    OrbitStage stage;
    stage.h.engine().scenes().Register("elsewhere", [](plat::Engine&) {});
    plat::GameObject& camera = stage.h.engine().CreateObject("Main Camera");
    // The camera outlives the load while the ships don't. Were it still locked, nothing in the new
    // scene would be there to free it.
    plat::DontDestroyOnLoad(camera);
    TBOrbit& orbit = camera.AddComponent<TBOrbit>();
    ColonizeStageBehaviour::changePlanetModel(stage.old, stage.station);
    stage.h.frames(5);
    stage.h.engine().scenes().LoadScene("elsewhere");
    stage.h.frames(1);
    EXPECT_TRUE(ColonizeOrbitChange::changeFinshed());
    EXPECT_TRUE(orbit.enabled()) << "a camera kept across the load is free again";
    EXPECT_FALSE(orbit.IsLockCamera());
  }
}

}  // namespace

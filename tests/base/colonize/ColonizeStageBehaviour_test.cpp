/*
 * Checks the stage that shows one colonize ship model at a time for several screens. A screen asks
 * for a station's model, which is rented from the loader's pool, put under stageRoot and set up
 * for that use by layer, spinner, orbit settings or camera; HideStage or the next request gives it
 * back. The tests look at the model both while shown and after its return, since a setting left on
 * a pooled copy would show up in its next use. The stage, the current model and the pool are
 * static, so StageRig resets them before and after.
 */
#include "base/colonize/ColonizeStageBehaviour.h"

#include <gtest/gtest.h>

#include "base/colonize/ColonizeBehaviorFactory.h"
#include "battle/factories/UnitComponents.h"
#include "platform/core/Engine.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "scene/camera/CameraComponents.h"
#include "scene/camera/SpinTarget.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"

namespace {

using Corvane::Camera::TBOrbitAdapter;

// A stage with its own root, a main orbit camera, a model spinner and the template
// "colo_1": a model with orbit settings and a hull child.
struct StageRig {
  testing_support::Harness h;
  TBOrbit* orbit = nullptr;
  SpinTarget* spinner = nullptr;
  std::shared_ptr<ColonizeStation> station = std::make_shared<ColonizeStation>();

  StageRig() {
    RegisterServiceComponents();
    RegisterUnitComponents();
    RegisterCameraComponents();
    plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
    ResourcesLoader::ResetForTests();
    ColonizeStageBehaviour::ResetForTests();
    ResourcesLoader::Hooks hooks;
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (path != "colo_1") return nullptr;
      return plat::ui::TemplateBuilder("colo_1")
          .component("ColonizeShipBehaviour")
          .component("TBOrbitAdapter")
          .child(plat::ui::TemplateBuilder("Hull"))
          .build("colo_1");
    };
    ResourcesLoader::SetHooks(hooks);
    station->uid = 7;
    station->path = "colo_1";
    // Set after the reset above and before a model is asked for, as the stage puts its models
    // under this root.
    ColonizeStageBehaviour::stageRoot = &h.engine().CreateObject("stageRoot");
    orbit = &h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>();
    spinner = &h.engine().CreateObject("Spinner").AddComponent<SpinTarget>();
    h.frames(1);
  }
  // Members are destroyed after this body, so the static state lets go of its objects while the
  // engine still lives.
  ~StageRig() {
    ColonizeStageBehaviour::ResetForTests();
    ColonizeShipBehaviour::current = {};
    ResourcesLoader::ResetForTests();
  }
};

TEST(ColonizeStage, AModelLeavesTheStageOnLayerZeroWithItsOrbitSettingsOnAndTheCameraFree) {
  struct Case {
    const char* use;
    ColonizeShipBehaviour* (*show)(const std::shared_ptr<ColonizeStation>&);
    int layer;       // while shown
    bool spun;       // the model spinner turns it
    bool orbitable;  // its orbit settings enabled while shown
  };
  // The production view is the one use that changes the layer and turns the model with the
  // spinner. Equipment is the one that switches the model's orbit settings off.
  const Case cases[] = {
      {"production view", &ColonizeStageBehaviour::ChangeModelWithSelfCamera, ColonizeStageBehaviour::kSelfCameraLayer,
       true, true},
      {"equipment", &ColonizeStageBehaviour::CreateForEquip, 0, false, false},
      {"refinery", &ColonizeStageBehaviour::CreateForRefine, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    // A new rig for each case, so the pooled copy of one use can't reach the next.
    StageRig rig;
    ColonizeStageBehaviour::ShowStage(false);
    ColonizeShipBehaviour* model = c.show(rig.station);
    ASSERT_NE(model, nullptr);
    plat::GameObject& object = model->gameObject();
    EXPECT_EQ(ColonizeStageBehaviour::curModel(), model);
    EXPECT_EQ(ColonizeShipBehaviour::current.get(), model);
    EXPECT_EQ(object.parent(), ColonizeStageBehaviour::stageRoot.get());
    // Read on the child, as the layer has to cover the whole model and not just its root.
    EXPECT_EQ(object.FindChild("Hull")->layer(), c.layer);
    // Compares two truth values, so a spinner that turns the model in the other two uses fails as
    // well.
    EXPECT_EQ(rig.spinner->target() == &object, c.spun);
    EXPECT_EQ(object.GetComponent<TBOrbitAdapter>()->enabled(), c.orbitable);

    // The model is pooled and not destroyed, so object and model stay valid for the checks below.
    ColonizeStageBehaviour::HideStage(false);
    EXPECT_EQ(ColonizeStageBehaviour::curModel(), nullptr);
    EXPECT_FALSE(ColonizeShipBehaviour::current);
    EXPECT_EQ(object.layer(), 0);
    EXPECT_EQ(object.FindChild("Hull")->layer(), 0);
    // On again even after the equipment use, which had switched them off; otherwise the next
    // renter would get a copy with them disabled.
    EXPECT_TRUE(object.GetComponent<TBOrbitAdapter>()->enabled());
    EXPECT_EQ(rig.spinner->target(), nullptr);
    EXPECT_TRUE(ResourcesLoader::isIdle(object));
    EXPECT_FALSE(model->colonizeStation);
  }
}

TEST(ColonizeStage, TheProductionViewRaisesItsModelAndANullStationEmptiesTheStage) {
  StageRig rig;
  ColonizeShipBehaviour::current = {};
  ColonizeShipBehaviour* model = ColonizeStageBehaviour::ChangeModelWithSelfCamera(rig.station);
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->transform().position().y, ColonizeStageBehaviour::kSelfCameraRaise);
  // Asked for while the first model is still on the stage. Its height has to count from the root
  // at 0, not from where the pooled copy was left, which would give twice the raise.
  ColonizeShipBehaviour* next = ColonizeStageBehaviour::ChangeModelWithSelfCamera(rig.station);
  EXPECT_EQ(next, model) << "the earlier model went back to its pool and is rented again";
  EXPECT_FLOAT_EQ(next->transform().position().y, ColonizeStageBehaviour::kSelfCameraRaise) << "raised once";

  // A null station is a valid request: the shown model goes back to the pool and nothing takes its
  // place.
  EXPECT_EQ(ColonizeStageBehaviour::ChangeModelWithSelfCamera(nullptr), nullptr);
  EXPECT_EQ(ColonizeStageBehaviour::curModel(), nullptr);
  EXPECT_TRUE(ResourcesLoader::isIdle(model->gameObject()));
}

TEST(ColonizeStage, TheEquipmentModelTakesTheCameraAtTheEquipmentDistances) {
  StageRig rig;
  ColonizeShipBehaviour* model = ColonizeStageBehaviour::CreateForEquip(rig.station);
  ASSERT_NE(model, nullptr);
  // Unlike the spinner of the production view, this use hands the model to the main orbit camera
  // and sets its distance limits.
  EXPECT_EQ(rig.orbit->Target(), &model->gameObject());
  EXPECT_FLOAT_EQ(rig.orbit->minDistance, ColonizeBehaviorFactory::kEquipMinDistance);
  EXPECT_FLOAT_EQ(rig.orbit->maxDistance, ColonizeBehaviorFactory::kEquipMaxDistance);
  EXPECT_FLOAT_EQ(rig.orbit->IdealDistance(), ColonizeBehaviorFactory::kEquipIdealDistance);

  // The rig's source has no such template, so the load fails. The earlier model must be gone even
  // so, or the screen would show a ship that doesn't belong to the station.
  rig.station->path = "missing";
  EXPECT_EQ(ColonizeStageBehaviour::CreateForEquip(rig.station), nullptr);
  EXPECT_EQ(ColonizeStageBehaviour::curModel(), nullptr) << "the stage was reset first";
}

}  // namespace

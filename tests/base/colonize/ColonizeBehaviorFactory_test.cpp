/*
 * Follows one colonize ship model through the factory: rented under the stage root, released with
 * DisableModel, rented again, and at last refused for a path without a template. The loader's
 * source is replaced by a hook that builds "colo_1" and returns null for other paths, so no
 * package is needed. The loader's pool and hooks and ColonizeShipBehaviour::current are static, so
 * the test clears them itself.
 */
#include "base/colonize/ColonizeBehaviorFactory.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"
#include "battle/factories/UnitComponents.h"
#include "ui/services/ServiceComponents.h"

namespace {

TEST(ColonizeStage, AModelIsRentedForOneUseAndReleasedBackToLayerZeroAndItsPool) {
  testing_support::Harness h;
  RegisterServiceComponents();
  RegisterUnitComponents();
  // The template names its ship component by this string, so the type is registered before the
  // first Create.
  plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
  ResourcesLoader::ResetForTests();
  ResourcesLoader::Hooks hooks;
  hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (path != "colo_1") return nullptr;
    return plat::ui::TemplateBuilder("colo_1")
        .component("ColonizeShipBehaviour")
        .component("Rigidbody")
        .child(plat::ui::TemplateBuilder("BoneAnimation"))
        .build("colo_1");
  };
  ResourcesLoader::SetHooks(hooks);
  auto station = std::make_shared<ColonizeStation>();
  station->path = "colo_1";
  plat::GameObject& stageRoot = h.engine().CreateObject("stageRoot");
  stageRoot.transform().setPosition({3, 4, 5});

  ColonizeShipBehaviour* model = ColonizeBehaviorFactory::Create(station, &stageRoot);
  ASSERT_NE(model, nullptr);
  plat::GameObject& object = model->gameObject();
  EXPECT_EQ(object.parent(), &stageRoot);
  EXPECT_EQ(object.transform().position(), (plat::Vector3{3, 4, 5}));
  EXPECT_EQ(object.name(), "colo_1");
  EXPECT_EQ(object.GetComponent<plat::phys::Rigidbody>()->constraints(), plat::phys::kFreezeAll);
  EXPECT_EQ(model->colonizeStation, station);
  EXPECT_EQ(ColonizeShipBehaviour::current.get(), model);

  // Puts root and child on a layer other than 0, so the checks after the release show that the
  // reset reaches the whole tree.
  plat::SetLayerOverTree(object, 11);
  ColonizeBehaviorFactory::DisableModel(model);
  EXPECT_EQ(object.layer(), 0);
  EXPECT_EQ(object.FindChild("BoneAnimation")->layer(), 0);
  EXPECT_EQ(object.parent(), nullptr);
  EXPECT_FALSE(model->colonizeStation);
  EXPECT_FALSE(ColonizeShipBehaviour::current);
  // The object is pooled, not destroyed, which is why the references taken above can still be
  // read.
  EXPECT_TRUE(ResourcesLoader::isIdle(object));
  EXPECT_EQ(ColonizeBehaviorFactory::Create(station, &stageRoot), model) << "the next use rents the same copy";

  // The hook returns null for this path; the factory then logs the path and returns null.
  station->path = "missing";
  testing_support::LogCapture log;
  EXPECT_EQ(ColonizeBehaviorFactory::Create(station, &stageRoot), nullptr);
  EXPECT_TRUE(log.contains("loadInstance is null=missing"));
  // Create and DisableModel leave static state behind, which would otherwise reach the next test.
  ColonizeShipBehaviour::current = {};
  ResourcesLoader::ResetForTests();
}

}  // namespace

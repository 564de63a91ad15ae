#include "ui/services/TemplateFiles.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "platform/render/ParticleSystem.h"
#include "ui/services/ResourcesLoader.h"

namespace {

TEST(TemplateFilesTest, TemplatesAreReadFromThePackageRootOrItsUiFolder) {
  testing_support::TempDir dir;
  dir.write("flagship_1.json", R"({"name": "flagship_1", "components": [{"type": "ParticleSystem"}]})");
  dir.write("ui/POP_Warning.json", R"({"name": "POP_Warning", "children": [{"name": "Msg"}]})");
  dir.write("broken.json", "{not json");
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(dir.path());
  setProcessServices(std::move(services));
  ResourcesLoader::ResetForTests();
  testing_support::Harness h;
  testing_support::LogCapture log;

  plat::Ref<plat::GameObject> ship = ResourcesLoader::rentObject("flagship_1");
  ASSERT_TRUE(ship);
  EXPECT_NE(ship->GetComponent<plat::ParticleSystem>(), nullptr);
  plat::Ref<plat::GameObject> warning = ResourcesLoader::loadInstance("POP_Warning");
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->name(), "POP_Warning(Clone)");
  EXPECT_NE(warning->FindChild("Msg"), nullptr);
  EXPECT_FALSE(ResourcesLoader::loadInstance("../outside"));
  EXPECT_FALSE(ResourcesLoader::loadInstance("missing"));
  EXPECT_FALSE(ResourcesLoader::load("broken"));
  EXPECT_TRUE(log.contains("not valid JSON"));

  ResourcesLoader::ResetForTests();
  setProcessServices({});
}

}  // namespace

/*
 * Covers the three jobs of the UI preloader: warming up panel loads over several frames, creating
 * the panels under a root at once, and filling the atlas map. The warm-up runs against a recording
 * hook, the panels against a book of templates, and the atlases first against a temporary package
 * and then against the shipped one. The fixture resets the loader, the preloader and, at the end,
 * the process services, since all of these outlive a single test.
 */
#include "ui/services/preload/UIResourcesPreLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "core/contents/GameConst.h"
#include "platform/res/Package.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/TempDir.h"
#include "tests/ui/services/TemplateBook.h"

namespace {

class UiRunner : public plat::Behaviour {};

class UIResourcesPreLoaderTest : public ::testing::Test {
 protected:
  UIResourcesPreLoaderTest() {
    ResourcesLoader::ResetForTests();
    UIResourcesPreLoader::ResetForTests();
  }
  ~UIResourcesPreLoaderTest() override {
    ResourcesLoader::ResetForTests();
    UIResourcesPreLoader::ResetForTests();
    setProcessServices({});
  }
  testing_support::Harness h;
};

TEST_F(UIResourcesPreLoaderTest, WarmUpBeginsOneLoadPerFrameAndEndsAtExactlyOne) {
  std::vector<std::string> begun;
  // The hook records the order of the requested paths and returns false instead of loading
  // anything.
  UIResourcesPreLoader::SetBeginLoad([&](std::string_view path) {
    begun.emplace_back(path);
    return false;
  });
  auto& runner = h.engine().CreateObject("Login").AddComponent<UiRunner>();
  plat::RoutineHandle warmUp = runner.StartRoutine(UIResourcesPreLoader::initResources());
  EXPECT_FLOAT_EQ(UIResourcesPreLoader::GetPercent(), 1.0f / 61.0f);
  // One load began when the routine started, so 59 frames bring the count to 60 of 61, still below
  // 1. The next frame begins the last load, and the routine needs one more to end.
  h.frames(59);
  EXPECT_LT(UIResourcesPreLoader::GetPercent(), 1.0f);
  h.frames(1);
  EXPECT_EQ(UIResourcesPreLoader::GetPercent(), 1.0f);
  ASSERT_EQ(begun.size(), 61u);
  EXPECT_EQ(begun.front(), "AllMissions");
  EXPECT_EQ(begun.back(), "BossView");
  h.frames(1);
  EXPECT_FALSE(warmUp.running());
}

TEST_F(UIResourcesPreLoaderTest, PanelsAreMadeUnderTheRootNamedByPathAndMissingOnesLogged) {
  uisvc_testing::TemplateBook book;
  for (std::size_t k = 0; k < UIResourcesPreLoader::kPanelCount; ++k) {
    const std::string path(UIResourcesPreLoader::UI_Universe_Res[2 * k]);
    // Chat is left out on purpose, to show that one missing template is logged while the other 60
    // panels are still made.
    if (path == "Chat") continue;
    if (testing_support::PackageHoldsTemplate(path)) book.addStandIn(path);
    else book.add(path);
  }
  book.install();
  testing_support::LogCapture log;
  plat::GameObject& root = h.engine().CreateObject("UIManager");
  // With the root scaled by 2, a panel that kept its world scale on being attached would end up
  // with a local scale of 0.5. The check for one below catches that.
  root.transform().setLocalScale(plat::Vector3{2, 2, 2});
  UIResourcesPreLoader::InitResourcesSyn(root);

  EXPECT_EQ(root.childCount(), 60u);
  for (const char* name : {"AllMissions", "HelpLayer", "Statusbar", "BossView"}) {
    plat::GameObject* panel = root.FindChild(name);
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(panel->transform().localScale(), plat::Vector3::one);
  }
  EXPECT_TRUE(log.contains("ui preload null ---Chat"));
  EXPECT_EQ(ResourcesLoader::templateId("MainScreen"), 0u) << "panels bypass the cache";
}

TEST_F(UIResourcesPreLoaderTest, AtlasMapHoldsTheAtlasesThePackageHasInListOrder) {
  testing_support::TempDir dir;
  // Only two atlases exist in this package, and Skin is written before Icon. The result has them
  // the other way round, as its order comes from the atlas list and not from the order of writing;
  // listed atlases without a file are skipped.
  dir.write("Skin_Atlas.json", R"({"sprites": ["skin_a"]})");
  dir.write("Icon_Atlas.json", R"({"sprites": ["icon_a", "icon_b"]})");
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(dir.path());
  // The package has to be set before the atlas map is filled, because the call itself receives
  // only the dictionary.
  setProcessServices(std::move(services));

  UIResourcesPreLoader::AtlasDictionary atlases;
  // An old entry is put in first. The size of 2 afterwards proves that the dictionary is emptied
  // before it is filled, not appended to.
  atlases.emplace_back(nullptr, std::vector<std::string>{"stale"});
  UIResourcesPreLoader::InitAllAtlas(atlases);
  ASSERT_EQ(atlases.size(), 2u);
  EXPECT_EQ(atlases[0].first->name(), "Icon_Atlas");
  EXPECT_EQ(atlases[0].second, (std::vector<std::string>{"icon_a", "icon_b"}));
  EXPECT_EQ(atlases[1].first->name(), "Skin_Atlas");
}

TEST_F(UIResourcesPreLoaderTest, TheShippedPackageHoldsEveryAtlasAndTheyFindTheSpritesOfItsTemplatesAndRows) {
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(testing_support::PackageRoot());
  setProcessServices(std::move(services));

  UIResourcesPreLoader::AtlasDictionary atlases;
  UIResourcesPreLoader::InitAllAtlas(atlases);
  // Equal sizes mean that no listed atlas was skipped, which also keeps the index i valid for both
  // sequences in the loop.
  ASSERT_EQ(atlases.size(), GameConst::allAtlas.size());
  for (std::size_t i = 0; i < atlases.size(); ++i) EXPECT_EQ(atlases[i].first->name(), GameConst::allAtlas[i]);
  EXPECT_TRUE(atlases[0].first->Has("Btn_Close")) << "a panel template's sprite";
  EXPECT_TRUE(atlases[1].first->Has("IC_buff_cloak")) << "a row's icon";
}

}  // namespace

// A test-side template takes no name the package holds: the package's template is the
// one definition, and a fixture carries a name of its own.
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/UiRig.h"
#include "tests/ui/services/TemplateBook.h"

namespace {

using plat::ui::TemplateBuilder;
using testing_support::PackageTemplateNames;

// Both helpers, the rig and the template book, must report a test failure when a test adds a
// template under a name the package already holds.
TEST(PackageFixtureNames, ATemplateWrittenUnderAPackageNameFailsTheTest) {
  const std::vector<std::string> panels = PackageTemplateNames("ui");
  const std::vector<std::string> rootTemplates = PackageTemplateNames("");
  // At least two names are needed because panels[1] is used below.
  ASSERT_GE(panels.size(), 2u);
  ASSERT_FALSE(rootTemplates.empty());
  testing_support::UiRig rig;
  // The macro passes only if its statement raises exactly one non-fatal failure containing the
  // given text. Unlike the fatal variant, it may use local variables such as rig and panels.
  EXPECT_NONFATAL_FAILURE(rig.addTemplate(panels.front(), TemplateBuilder(panels.front())), "which the package holds");
  EXPECT_NONFATAL_FAILURE(rig.addTemplate(rootTemplates.front(), TemplateBuilder(rootTemplates.front())),
                          "which the package holds");
  uisvc_testing::TemplateBook book;
  // The book has two ways to add, by name alone and with a builder, and each needs the same check.
  EXPECT_NONFATAL_FAILURE(book.add(panels.back()), "which the package holds");
  EXPECT_NONFATAL_FAILURE(book.add(panels[1], TemplateBuilder(panels[1])), "which the package holds");
}

TEST(PackageFixtureNames, AFixtureOfItsOwnNameAndAStandInAreAccepted) {
  testing_support::UiRig rig;
  rig.addTemplate("NoCorps_JunkCellFixture", TemplateBuilder("NoCorps_JunkCellFixture"));
  EXPECT_NE(rig.fromBook("NoCorps_JunkCellFixture"), nullptr);

  rig.addStandIn("Rank", nlohmann::json::array());
  ResourcesLoader::TemplatePtr rank = rig.fromBook("Rank");
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->root().name, "Rank") << "the stand-in keeps the package's root";
  EXPECT_TRUE(rank->root().children.empty());
  EXPECT_TRUE(rank->root().components.empty());
}

TEST(PackageFixtureNames, ThePackageHoldsTemplatesAtItsRootAndInItsUiFolder) {
  EXPECT_TRUE(testing_support::PackageHoldsTemplate("NoCorps"));
  EXPECT_TRUE(testing_support::PackageHoldsTemplate("BattleScene"));
  // A template in a subfolder is named with its folder.
  EXPECT_TRUE(testing_support::PackageHoldsTemplate("SceneObj/ChestStage"));
  EXPECT_FALSE(testing_support::PackageHoldsTemplate("NoCorps_JunkCellFixture"));
  EXPECT_FALSE(testing_support::PackageHoldsTemplate("sample.ship")) << "a table is no template";
  EXPECT_FALSE(testing_support::PackageHoldsTemplate(""));
}

}  // namespace

/*
 * Feeds a template's manual size through TemplateBuilder into a live UiRoot and reads back the
 * size it kept, the warnings it logged and the scale it set.
 */
#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::ui::TemplateBuilder;

TEST(UiRootTest, TakesItsManualSizeFromTheTemplateAndRefusesBadOnes) {
  struct Case {
    int width;
    int height;
    int expectedWidth;
    int expectedHeight;
    int warnings;
  };
  // A side of zero or less falls back by itself, to 960 wide or 640 high: {0, 720} keeps its
  // height and warns once, {-5, 0} loses both and warns twice.
  for (const Case& c : {Case{1136, 640, 1136, 640, 0}, Case{0, 720, 960, 720, 1}, Case{-5, 0, 960, 640, 2}}) {
    SCOPED_TRACE(c.width);
    testing_support::Harness h;
    // Made anew in the loop, so the count holds one case's warnings.
    testing_support::LogCapture log;
    plat::GameObject& made = TemplateBuilder("UI Root (2D)")
                                 .component("UiRoot", {{"manualWidth", c.width}, {"manualHeight", c.height}})
                                 .build()
                                 ->Instantiate(h.engine(), nullptr);
    const auto& root = *made.GetComponent<plat::ui::UiRoot>();
    EXPECT_EQ(root.manualWidth(), c.expectedWidth);
    EXPECT_EQ(root.manualHeight(), c.expectedHeight);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "UiRoot: manual"), c.warnings);
    // The scale follows the height alone.
    EXPECT_FLOAT_EQ(made.transform().localScale().x, 2.0f / static_cast<float>(c.expectedHeight));
  }
}

}  // namespace

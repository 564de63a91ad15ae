#include "platform/ui/Panel.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

TEST(PanelTest, ConstrainOffsetKeepsContentCoveringTheRegion) {
  testing_support::Harness h;
  auto& panel = h.engine().CreateObject("View").AddComponent<plat::ui::Panel>();
  panel.clipping = plat::ui::Clipping::Clip;
  panel.baseClipRegion = {0, 0, 200, 100};  // x -100..100, y -50..50
  struct Case {
    plat::Vector2 low, high, offset;
  };
  const Case cases[] = {
      {{-100, -300}, {100, 50}, {0, 0}},      // long list at its top: fine
      {{-100, -40}, {100, 310}, {0, -10}},    // dragged up until its end shows
      {{-100, -370}, {100, -20}, {0, 70}},    // dragged past the bottom
      {{-40, -20}, {40, 20}, {-60, 30}},      // smaller than the region: to the top left
  };
  for (const Case& c : cases) {
    const plat::Vector2 got = panel.CalculateConstrainOffset(c.low, c.high);
    EXPECT_FLOAT_EQ(got.x, c.offset.x);
    EXPECT_FLOAT_EQ(got.y, c.offset.y);
  }
}

TEST(PanelTest, MovingThePanelMovesTheRegionBackAndAlphaMultiplies) {
  testing_support::Harness h;
  plat::GameObject& outer = h.engine().CreateObject("Outer");
  auto& outerPanel = outer.AddComponent<plat::ui::Panel>();
  outerPanel.alpha = 0.5f;
  auto& panel = h.engine().CreateObject("View", &outer).AddComponent<plat::ui::Panel>();
  panel.alpha = 0.5f;
  panel.clipping = plat::ui::Clipping::Clip;
  int moves = 0;
  panel.onClipMove = [&](plat::ui::Panel&) { ++moves; };

  const plat::Vector3 centreBefore = plat::Vector3::Lerp(panel.worldCorners()[0], panel.worldCorners()[2], 0.5f);
  panel.MoveBy({30, -10, 0});
  const plat::Vector3 centreAfter = plat::Vector3::Lerp(panel.worldCorners()[0], panel.worldCorners()[2], 0.5f);
  EXPECT_EQ(centreAfter, centreBefore) << "the region stays where it is on screen";
  EXPECT_FLOAT_EQ(panel.clipOffset.x, -30.0f);
  EXPECT_EQ(moves, 1);
  EXPECT_FLOAT_EQ(panel.finalAlpha(), 0.25f);
  EXPECT_TRUE(panel.IsVisible({0, 0, 0}));
  EXPECT_FALSE(panel.IsVisible({400, 0, 0}));
}

}  // namespace

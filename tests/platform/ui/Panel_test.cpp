/*
 * Checks the arithmetic of a clipped panel: the offset that brings content back into its region,
 * region edges anchored to another widget, and the opposite moves of the panel and its clip
 * region. A scroll moves the panel's transform one way and clipOffset the other, so the region
 * stays still in the world while the content passes beneath it. Offsets and corners are compared
 * with numbers worked out by hand.
 */
#include "platform/ui/Panel.h"

#include <gtest/gtest.h>

#include <array>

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
  // In the second case the content ends at y -40, 10 above the region's lower edge at -50, so it
  // moves by -10. In the third its top, -20, is 70 below the upper edge at 50. The small content
  // moves its left edge from -40 to -100 and its top from 20 to 50.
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
  // Small content at another point: the centre, the bottom right.
  const plat::Vector2 centred = panel.CalculateConstrainOffset({-40, -20}, {60, 20}, {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(centred.x, -10.0f);
  EXPECT_FLOAT_EQ(centred.y, 0.0f);
  // The point runs from 0 at the left and bottom to 1 at the right and top. The right edge goes
  // from 40 to 100, the lower one from -20 to -50.
  const plat::Vector2 corner = panel.CalculateConstrainOffset({-40, -20}, {40, 20}, {1.0f, 0.0f});
  EXPECT_FLOAT_EQ(corner.x, 60.0f);
  EXPECT_FLOAT_EQ(corner.y, -30.0f);
}

TEST(PanelTest, AnchoredRegionEdgesFollowTheirTargetAndStayWhileThePanelScrolls) {
  testing_support::Harness h;
  plat::GameObject& root = h.engine().CreateObject("Layout");
  auto& frame = root.AddComponent<plat::ui::Widget>();
  frame.width = 1000;
  frame.height = 600;  // edges -500..500, -300..300
  plat::GameObject& view = h.engine().CreateObject("Scroll View", &root);
  view.transform().setLocalPosition({100, 50, 0});
  auto& panel = view.AddComponent<plat::ui::Panel>();
  panel.clipping = plat::ui::Clipping::Clip;
  panel.MoveBy({-30, 0, 0});  // scrolled before the anchors apply
  const plat::Ref<plat::GameObject> layout(root);
  // Each edge is a point along the target's side plus a number of units: left -500 + 71 = -429,
  // right 500 + 25 = 525, bottom -300 + 77 = -223, and top, from the middle, 0 + 144 = 144.
  // Neither the view's own position nor the earlier scroll may show in the result.
  panel.leftAnchor = {layout, 0.0f, 71};
  panel.rightAnchor = {layout, 1.0f, 25};
  panel.bottomAnchor = {layout, 0.0f, 77};
  panel.topAnchor = {layout, 0.5f, 144};
  int moves = 0;
  panel.onClipMove = [&](plat::ui::Panel&) { ++moves; };
  panel.UpdateAnchors();
  EXPECT_EQ(moves, 1);
  // In the layout's plane: x -429..525, y -223..144.
  const std::array<plat::Vector3, 4> corners = panel.worldCorners();
  EXPECT_FLOAT_EQ(corners[0].x, -429.0f);
  EXPECT_FLOAT_EQ(corners[0].y, -223.0f);
  EXPECT_FLOAT_EQ(corners[2].x, 525.0f);
  EXPECT_FLOAT_EQ(corners[2].y, 144.0f);
  panel.MoveBy({-200, 0, 0});
  EXPECT_FLOAT_EQ(panel.worldCorners()[0].x, -429.0f) << "scrolling leaves the region in place";

  // Only the edges with a target move.
  panel.leftAnchor = {};
  panel.rightAnchor.absolute = 0;
  panel.UpdateAnchors();
  EXPECT_FLOAT_EQ(panel.worldCorners()[0].x, -429.0f);
  EXPECT_FLOAT_EQ(panel.worldCorners()[2].x, 500.0f);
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

  // Corners 0 and 2 lie opposite each other, so the point halfway between them is the centre of
  // the region.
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
